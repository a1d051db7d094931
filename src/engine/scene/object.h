#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
class Engine;
class RectTransform;

// A thing in a scene: a name, a tag, a layer, a place in the tree, a transform and components.
// Its parent (or its scene, at the root) owns it; it owns its children and its components.
class Object final : public Tracked {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }
  // Present on interface objects only.
  RectTransform* Rect() const { return m_rect.get(); }
  RectTransform& MakeRect();

  // Shown itself; and shown with every parent.
  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  // Showing runs the create and enable hooks of the tree before it returns; hiding runs the disable hooks
  // and ends the routines of every component beneath.
  void SetActive(bool active);

  Object* Parent() const { return m_parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Object& Child(int index) const { return *m_children.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Moves this object under another (null: to its scene's root), keeping its world pose when asked.
  void SetParent(Object* parent, bool keepWorldPose = false);
  // A new child, shown; its hooks run once the current builder or callback has finished.
  Object& CreateChild(std::string name);
  // The first child with the name, searching only direct children.
  Object* FindChild(std::string_view name) const;
  // A path of child names separated by '/', like "Panel/Buttons/Play".
  Object* FindPath(std::string_view path) const;

  Scene& GetScene() const { return *m_scene; }
  Engine& GetEngine() const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& component : m_components)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetInParent() const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // Asks for destruction at the end of the frame; asking twice is harmless.
  void Destroy();
  bool IsDestroying() const { return m_destroying; }

  // Tweens that drive this object's properties; see Transform's raw setters.
  std::uint16_t TweenedProperties() const { return m_tweened; }
  void SetTweened(Animated property, bool on);
  void PropertySet(Animated property);
  // The animation system's way to hear of a direct set of a property it drives.
  using PropertyHook = void (*)(Object&, Animated);
  static PropertyHook& PropertySetHook();

  // Engine internals.
  void Attach(std::unique_ptr<Component> component);
  // Frees a component whose disable and destroy hooks have run.
  void Free(const Component& component);
  std::unique_ptr<Object> Release(Object& child);
  void Adopt(std::unique_ptr<Object> child, int index = -1);
  void SetSceneRecursive(Scene& scene);
  void MarkDestroying();
  bool EverCreated() const { return m_created; }
  void MarkCreated() { m_created = true; }
  bool IsPending() const { return m_pending; }
  void SetPending(bool pending) { m_pending = pending; }

 private:
  Scene* m_scene;
  Object* m_parent = nullptr;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_created = false;
  bool m_pending = true;
  bool m_destroying = false;
  std::uint16_t m_tweened = 0;
  Transform m_transform{*this};
  std::unique_ptr<RectTransform> m_rect;
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine

#include "engine/scene/object_inl.h"
