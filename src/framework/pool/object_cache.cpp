/*
 * Keeps the copies of one template in an idle list and a used list, and moves them between the two
 * instead of building and destroying them each time. Taking grows the idle list when it is empty,
 * and restoring hides the copy and puts it back. A helper component on each copy points back to
 * the cache, so that a copy destroyed from outside is removed from both lists. The cache keeps
 * only a pointer to its template, which must therefore outlive it.
 */
#include "framework/pool/object_cache.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "framework/pool/object_pool_manager.h"

namespace QIB::Internal {
namespace {

// Also clears out entries whose object is already gone, whichever instance was asked for.
void Drop(std::vector<engine::Ref<engine::Object>>& list, const engine::Object& instance) {
  std::erase_if(list, [&](const engine::Ref<engine::Object>& entry) {
    engine::Object* live = entry.Get();
    return !live || live == &instance;
  });
}

}  // namespace

ObjectCache::ObjectCache(engine::Engine& engine, const engine::Template& recipe, engine::Object* root)
    : m_engine(engine), m_template(&recipe) {
  engine::Object& group = root ? root->CreateChild(recipe.name) : engine.CreateObject(recipe.name);
  m_group = group;
  Grow(m_cacheSize);
}

void ObjectCache::Grow(int count) {
  // A copy is built idle: it wakes when it is first handed out, so an effect that plays (and sounds) when
  // enabled does so once, then, and not also as the pool grows.
  engine::Template idle{m_template->name, [build = m_template->build](engine::Object& object) {
                          if (build) build(object);
                          object.SetActive(false);
                        }};
  for (int i = 0; i < count; ++i) {
    engine::Object& copy = m_engine.Instantiate(idle, m_group.Get());
    auto& helper = copy.Add<ObjectCacheHelper>();
    // The index only counts up, so names are not reused within a cache: a template named "Brick"
    // gives "Brick_0", then "Brick_1".
    helper.Initialize(*this, m_cacheIndex++);
    m_availableList.emplace_back(copy);
  }
}

engine::Object* ObjectCache::Take() {
  // An entry destroyed by someone else since it was idle is dropped, never handed out.
  std::erase_if(m_availableList,
                [](const engine::Ref<engine::Object>& entry) { return !entry.Get() || entry->IsDestroying(); });
  if (m_availableList.empty()) Grow(m_cacheSize);
  if (m_availableList.empty()) return nullptr;
  // Still hidden at this point; the caller places it and then shows it.
  engine::Ref<engine::Object> taken = m_availableList.back();
  m_availableList.pop_back();
  m_usedList.push_back(taken);
  return taken.Get();
}

void ObjectCache::Restore(engine::Object& instance) {
  instance.SetActive(false);
  // Dropping it from both lists before adding it keeps a single idle entry even if it was idle
  // already, so two takers cannot receive the same object.
  Drop(m_usedList, instance);
  Drop(m_availableList, instance);
  m_availableList.emplace_back(instance);
  if (m_group.Get()) instance.SetParent(m_group.Get());
  engine::Transform& transform = instance.GetTransform();
  // Reset after the change of parent, so that the pose is relative to the group.
  transform.SetLocalPosition({0, 0});
  transform.SetLocalScale(1);
  transform.SetLocalRotation(0);
}

void ObjectCache::Forget(const engine::Object& instance) {
  Drop(m_usedList, instance);
  Drop(m_availableList, instance);
}

void ObjectCache::DestroyAll() {
  for (auto* list : {&m_usedList, &m_availableList}) {
    for (auto& entry : *list) {
      if (engine::Object* live = entry.Get()) {
        // Detached first, so that the helper's destroy hook returns early and neither edits the
        // list being walked here nor uses a cache that may be gone by then.
        if (auto* helper = live->Get<ObjectCacheHelper>()) helper->Detach();
        live->Destroy();
      }
    }
    list->clear();
  }
  if (engine::Object* group = m_group.Get()) group->Destroy();
  m_group = nullptr;
}

void ObjectCacheHelper::Initialize(ObjectCache& cache, int index) {
  m_cache = &cache;
  engine::Object& object = GetObject();
  if (cache.Group()) object.SetParent(cache.Group());
  object.GetTransform().SetLocalPosition({0, 0});
  object.SetName(cache.Recipe().name + "_" + std::to_string(index));
  object.SetActive(false);
}

void ObjectCacheHelper::OnDestroy() {
  if (!m_cache) return;
  m_cache->Forget(GetObject());
  // Asked through IsValidInstance first, because Instance logs a warning when there is no manager,
  // as can happen during teardown.
  ObjectPoolManager* manager = ObjectPoolManager::IsValidInstance() ? ObjectPoolManager::Instance() : nullptr;
  if (manager) manager->Forget(GetObject());
  m_cache = nullptr;
}

}  // namespace QIB::Internal
