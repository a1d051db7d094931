/*
 * Keeps the object tree: a parent owns its children through unique pointers, and a root is held by
 * its scene. Moves go through Release and Adopt or the scene's matching pair, so an object has one
 * owner at a time and its scene pointer follows its parent's. Changes to what is shown are passed
 * to the engine, which activates or deactivates the whole subtree, except while the object is
 * pending. Destruction is queued with the engine rather than done here.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

Object::~Object() = default;

RectTransform& Object::MakeRect() {
  if (!m_rect) m_rect = std::make_unique<RectTransform>(*this);
  return *m_rect;
}

Engine& Object::GetEngine() const {
  return m_scene->GetEngine();
}

// One inactive ancestor is enough to hide an object, whatever its own flag says.
bool Object::ActiveInHierarchy() const {
  for (const Object* object = this; object; object = object->m_parent)
    if (!object->m_activeSelf) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (m_activeSelf == active) return;
  bool wasShown = ActiveInHierarchy();
  // Runs before the flag is cleared, so ActiveInHierarchy still answers true during deactivation;
  // activation below runs after its flag is set.
  if (!active && wasShown && !m_pending) GetEngine().DeactivateTree(*this);
  m_activeSelf = active;
  if (active && ActiveInHierarchy() && !m_pending) GetEngine().ActivateTree(*this);
}

int Object::SiblingIndex() const {
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  return m_scene->RootIndex(*this);
}

// The index counts places after the object has been taken out: with children A, B, C, moving A to
// 1 gives B, A, C. A negative or too large index puts a child last.
void Object::SetSiblingIndex(int index) {
  if (m_parent) {
    // Release clears m_parent, so the parent is remembered first.
    Object* parent = m_parent;
    auto self = parent->Release(*this);
    parent->Adopt(std::move(self), index);
  } else {
    Scene& scene = *m_scene;
    auto self = scene.ReleaseRoot(*this);
    scene.AdoptRoot(std::move(self), index);
  }
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == m_parent) return;
  for (Object* up = parent; up; up = up->m_parent)
    if (up == this) return;  // would make a cycle
  // The pose and visibility must be read before the move, as both depend on the old ancestors.
  Vec2 position = m_transform.Position();
  float rotation = m_transform.Rotation();
  bool wasShown = ActiveInHierarchy();
  std::unique_ptr<Object> self = m_parent ? m_parent->Release(*this) : m_scene->ReleaseRoot(*this);
  if (parent) {
    parent->Adopt(std::move(self));
  } else {
    // With a null parent the object becomes a root of the scene it is already in.
    m_scene->AdoptRoot(std::move(self));
  }
  if (keepWorldPose) {
    m_transform.SetPosition(position);
    m_transform.SetRotation(rotation);
  }
  m_transform.MarkDirty();
  bool shown = ActiveInHierarchy();
  if (!m_pending && wasShown != shown) {
    // Moving under a hidden parent hides the tree, and the other way round.
    Engine& engine = GetEngine();
    if (shown) {
      engine.ActivateTree(*this);
    } else {
      engine.DeactivateTree(*this);
    }
  }
}

Object& Object::CreateChild(std::string name) {
  auto child = std::make_unique<Object>(*m_scene, std::move(name));
  Object& ref = *child;
  Adopt(std::move(child));
  // Told only after adoption, so the engine sees the child with its parent and scene in place.
  GetEngine().NoteCreated(ref);
  return ref;
}

Object* Object::FindChild(std::string_view name) const {
  for (auto& child : m_children)
    if (child->m_name == name) return child.get();
  return nullptr;
}

// Takes one name per step: "Panel/Title" finds the child Panel, then Title beneath it. A missing
// step ends the walk with null.
Object* Object::FindPath(std::string_view path) const {
  const Object* at = this;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    at = at->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Objects are never const in themselves: a lookup from a const one hands back a usable object, itself
  // when the path is empty.
  return const_cast<Object*>(at);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void Object::Destroy() {
  GetEngine().QueueDestroy(*this);
}

void Object::MarkDestroying() {
  m_destroying = true;
  for (auto& child : m_children)
    child->MarkDestroying();
}

void Object::SetTweened(Animated property, bool on) {
  auto bit = static_cast<std::uint16_t>(property);
  m_tweened = static_cast<std::uint16_t>(on ? (m_tweened | bit) : (m_tweened & ~bit));
}

void Object::PropertySet(Animated property) {
  if (m_tweened & static_cast<std::uint16_t>(property)) {
    if (auto* hook = PropertySetHook()) hook(*this, property);
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->Bind(*this);
  Component& ref = *component;
  m_components.push_back(std::move(component));
  // A component added to a live, shown object takes its hooks once the current callback ends.
  if (!m_pending && m_created && ActiveInHierarchy()) {
    Engine& engine = GetEngine();
    if (engine.Building()) return;
    // Enabled is read after RunCreate, so a component switched off during creation gets no
    // RunEnable.
    ref.RunCreate();
    if (ref.Enabled()) ref.RunEnable();
  }
}

// Erasing the owning pointer destroys the component, so the reference passed in is dead
// afterwards.
void Object::Free(const Component& component) {
  std::erase_if(m_components, [&](const auto& owned) { return owned.get() == &component; });
}

std::unique_ptr<Object> Object::Release(Object& child) {
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    if (it->get() == &child) {
      // Ownership is moved out before the erase, which would otherwise destroy the child.
      std::unique_ptr<Object> owned = std::move(*it);
      m_children.erase(it);
      owned->m_parent = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void Object::Adopt(std::unique_ptr<Object> child, int index) {
  child->m_parent = this;
  // The subtree is walked only when the scene really changes.
  if (child->m_scene != m_scene) child->SetSceneRecursive(*m_scene);
  if (index < 0 || index >= static_cast<int>(m_children.size())) {
    m_children.push_back(std::move(child));
  } else {
    m_children.insert(m_children.begin() + index, std::move(child));
  }
}

void Object::SetSceneRecursive(Scene& scene) {
  m_scene = &scene;
  for (auto& child : m_children)
    child->SetSceneRecursive(scene);
}

// One hook shared by all objects, returned by reference so that a caller can set it; while null,
// PropertySet does nothing.
Object::PropertyHook& Object::PropertySetHook() {
  static PropertyHook hook = nullptr;
  return hook;
}

}  // namespace engine
