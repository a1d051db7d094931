/*
 * Owns the root objects of a scene and takes it down in ordered passes. New roots are stored first
 * and then reported to the engine. ReleaseRoot and AdoptRoot pass ownership of a root out and in,
 * so an object can move between scenes without being destroyed.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : m_engine(engine), m_name(std::move(name)), m_buildIndex(buildIndex) {}

// Frees any roots still held without going through the passes of Unload.
Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  m_roots.push_back(std::move(object));
  m_engine.NoteCreated(ref);
  return ref;
}

void Scene::Unload() {
  // Hooks can create roots, which may reallocate m_roots, so the passes walk a copy of the
  // pointers.
  std::vector<Object*> roots;
  roots.reserve(m_roots.size());
  for (auto& root : m_roots)
    roots.push_back(root.get());
  for (Object* root : roots)
    if (root->ActiveInHierarchy() && !root->IsPending()) m_engine.DeactivateTree(*root);
  for (Object* root : roots)
    root->MarkDestroying();
  // Destroy hooks of every object that was ever created, parents before children.
  std::function<void(Object&)> destroyHooks = [&](Object& object) {
    for (auto& component : object.Components()) {
      component->MarkDestroying();
      component->RunDestroy();
    }
    for (auto& child : object.Children())
      destroyHooks(*child);
  };
  for (Object* root : roots)
    destroyHooks(*root);
  // Runs after the last destroy hook but before anything is freed, so the engine still receives
  // references to live components.
  std::function<void(Object&)> notify = [&](Object& object) {
    for (auto& component : object.Components())
      m_engine.NotifyComponentDestroyed(*component);
    for (auto& child : object.Children())
      notify(*child);
  };
  for (Object* root : roots)
    notify(*root);
  m_roots.clear();
}

std::unique_ptr<Object> Scene::ReleaseRoot(Object& object) {
  for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
    if (it->get() == &object) {
      // Ownership is taken before the erase, which would otherwise destroy the object. Its scene
      // pointer stays as it was until AdoptRoot changes it.
      std::unique_ptr<Object> owned = std::move(*it);
      m_roots.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Object> object, int index) {
  if (&object->GetScene() != this) object->SetSceneRecursive(*this);
  // With three roots, an index of 1 inserts before the second, while -1, 3 or more append.
  if (index < 0 || index >= static_cast<int>(m_roots.size())) {
    m_roots.push_back(std::move(object));
  } else {
    m_roots.insert(m_roots.begin() + index, std::move(object));
  }
}

int Scene::RootIndex(const Object& object) const {
  for (size_t i = 0; i < m_roots.size(); ++i)
    if (m_roots[i].get() == &object) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
