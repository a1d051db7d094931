#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace QIB::Internal {

// The idle and handed-out instances of one template, under a group object named as the template.
class ObjectCache {
 public:
  ObjectCache(engine::Engine& engine, const engine::Template& recipe, engine::Object* root);
  ObjectCache(const ObjectCache&) = delete;
  ObjectCache& operator=(const ObjectCache&) = delete;

  // An idle instance, growing the cache when none is idle; last returned, first taken. Null when the
  // template cannot be copied.
  engine::Object* Take();
  // Hides the instance, moves it to the idle list under the group and resets its local pose.
  void Restore(engine::Object& instance);
  // Drops an instance from both lists (it is being destroyed).
  void Forget(const engine::Object& instance);
  // Destroys every instance and the group.
  void DestroyAll();

  bool IsInvalid() const { return m_usedList.empty(); }
  const engine::Template& Recipe() const { return *m_template; }
  engine::Object* Group() const { return m_group.Get(); }
  size_t UsedCount() const { return m_usedList.size(); }
  size_t AvailableCount() const { return m_availableList.size(); }

 private:
  void Grow(int count);

  engine::Engine& m_engine;
  const engine::Template* m_template;
  engine::Ref<engine::Object> m_group;
  int m_cacheSize = 1;
  std::vector<engine::Ref<engine::Object>> m_usedList;
  std::vector<engine::Ref<engine::Object>> m_availableList;
  int m_cacheIndex = 0;
};

// Added to every pooled instance: the cache it belongs to. It tells the cache when the instance is
// destroyed, so that a destroyed instance leaves every list.
class ObjectCacheHelper : public engine::Component {
 public:
  // Binds the instance to its cache, files it under the group and names it after the template.
  void Initialize(ObjectCache& cache, int index);
  ObjectCache* Cache() const { return m_cache; }
  void Detach() { m_cache = nullptr; }
  void OnDestroy() override;

 private:
  ObjectCache* m_cache = nullptr;
};

}  // namespace QIB::Internal
