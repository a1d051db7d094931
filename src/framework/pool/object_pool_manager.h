#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/support/math.h"
#include "framework/core/singleton.h"
#include "framework/pool/object_cache.h"

namespace QIB {

// Hands out instances of templates and takes them back for reuse, one cache per template.
class ObjectPoolManager : public Generic::SingletonBehaviour<ObjectPoolManager> {
 public:
  // An instance at the world position (units) and rotation (degrees), shown; null for a null template.
  static engine::Object* InstantiateWithPool(const engine::Template* recipe, engine::Vec2 position = {},
                                             float rotation = 0);
  // The instance's component of type T, or null.
  template <class T>
  static T* InstantiateWithPool(const engine::Template* recipe, engine::Vec2 position = {}, float rotation = 0) {
    engine::Object* instance = InstantiateWithPool(recipe, position, rotation);
    return instance ? instance->Get<T>() : nullptr;
  }
  // Returns an instance to its pool; one the pool did not hand out is logged and destroyed.
  static void DestroyWithPool(engine::Object* instance);
  static void DestroyWithPool(engine::Component* component) {
    if (component) DestroyWithPool(&component->GetObject());
  }
  // The live manager, made on demand in the bound engine's active scene.
  static ObjectPoolManager* CreateInstance();
  // Also ends, on a returned instance, timed animation that the engine's tweens do not cover.
  static void SetTweenEnder(void (*endTweens)(engine::Object&));

  // Templates warmed up with one idle instance each at initialisation.
  std::vector<const engine::Template*> m_preInstantiates;

  Internal::ObjectCache* FindCache(const engine::Template* recipe) const;
  bool IsHandedOut(const engine::Object& instance) const { return m_activatedObjects.count(&instance) > 0; }
  // Called by a pooled instance being destroyed.
  void Forget(const engine::Object& instance) { m_activatedObjects.erase(&instance); }

 protected:
  void OnInitialize() override;
  void OnDestroySingleton() override;

 private:
  engine::Object* Take(const engine::Template& recipe, engine::Vec2 position, float rotation);
  void Return(engine::Object& instance);

  engine::Ref<engine::Object> m_rootTransform;
  std::unordered_map<const engine::Object*, engine::Ref<engine::Object>> m_activatedObjects;
  std::map<const engine::Template*, std::unique_ptr<Internal::ObjectCache>> m_cacheTable;
};

}  // namespace QIB
