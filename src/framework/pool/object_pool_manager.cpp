/*
 * Lends out template instances and takes them back, creating itself on first use. A request finds
 * or makes the cache for the template's address, takes an idle copy, places it, shows it and
 * records it as handed out. A return checks that record, stops the copy's animation, gives it back
 * to its cache and erases the record. Destroying the manager destroys the copies in its caches
 * with it.
 */
#include "framework/pool/object_pool_manager.h"

#include "engine/animation/tween_system.h"
#include "engine/scene/engine.h"
#include "framework/core/context.h"
#include "framework/core/log.h"
#include "framework/pool/reusable_object.h"

namespace QIB {
namespace {

void (*&TweenEnder())(engine::Object&) {
  static void (*ender)(engine::Object&) = nullptr;
  return ender;
}

// A returned instance comes back still: a tween left running would move it while idle, or when reused.
void EndTweens(engine::TweenSystem& tweens, engine::Object& object) {
  tweens.KillTweensOf(object);
  for (auto& child : object.Children())
    EndTweens(tweens, *child);
}

// Looks only at the object's own components, not its children's, and the first match wins.
Internal::IReusableObject* ReusableOf(engine::Object& object) {
  for (auto& component : object.Components())
    if (auto* reusable = dynamic_cast<Internal::IReusableObject*>(component.get())) return reusable;
  return nullptr;
}

}  // namespace

void ObjectPoolManager::SetTweenEnder(void (*endTweens)(engine::Object&)) {
  TweenEnder() = endTweens;
}

ObjectPoolManager* ObjectPoolManager::CreateInstance() {
  // Checked first because Instance warns when the slot is empty, which is normal here.
  if (IsValidInstance()) return Instance();
  engine::Engine* engine = Sys::Context::Engine();
  if (!engine) return nullptr;
  engine::Object& object = engine->CreateObject("[[[ MARMOTE_OBJECT_POOL_MANAGER ]]]");
  auto& manager = object.Add<ObjectPoolManager>();
  // Its create hook takes the slot; run it now so that this very call can use the manager.
  if (!engine->Building()) engine->FlushCreated();
  // If the slot is not claimed yet, as can be the case while the engine is building, the new
  // component itself is returned.
  return IsValidInstance() ? Instance() : &manager;
}

engine::Object* ObjectPoolManager::InstantiateWithPool(const engine::Template* recipe, engine::Vec2 position,
                                                       float rotation) {
  if (!recipe) return nullptr;
  ObjectPoolManager* manager = CreateInstance();
  if (!manager) return nullptr;
  return manager->Take(*recipe, position, rotation);
}

Internal::ObjectCache* ObjectPoolManager::FindCache(const engine::Template* recipe) const {
  auto found = m_cacheTable.find(recipe);
  return found == m_cacheTable.end() ? nullptr : found->second.get();
}

engine::Object* ObjectPoolManager::Take(const engine::Template& recipe, engine::Vec2 position, float rotation) {
  // Indexing inserts an empty entry for a template not seen before, which the next line fills.
  // Until OnInitialize has set the root, a new cache's group is made without a parent.
  auto& cache = m_cacheTable[&recipe];
  if (!cache) cache = std::make_unique<Internal::ObjectCache>(GetEngine(), recipe, m_rootTransform.Get());
  engine::Object* instance = cache->Take();
  if (!instance) return nullptr;
  // The hook runs before the instance is placed and shown, so it still finds the old pose.
  if (auto* reusable = ReusableOf(*instance)) reusable->OnActiveReusable();
  instance->GetTransform().SetPosition(position);
  instance->GetTransform().SetRotation(rotation);
  // Shown only once it is in place, so that an effect that starts on enabling starts at the right
  // position.
  if (!instance->ActiveSelf()) instance->SetActive(true);
  m_activatedObjects[instance] = engine::Ref<engine::Object>(instance);
  return instance;
}

void ObjectPoolManager::DestroyWithPool(engine::Object* instance) {
  if (!instance || !IsValidInstance()) return;
  Instance()->Return(*instance);
}

void ObjectPoolManager::Return(engine::Object& instance) {
  auto found = m_activatedObjects.find(&instance);
  // The reference is compared as well as the key, since a new object can reuse the address of a
  // destroyed one. An instance returned twice also lands here: its record went with the first
  // return, so the second logs an error and destroys it.
  if (found == m_activatedObjects.end() || found->second.Get() != &instance) {
    Log::Error("Not managed object - " + instance.Name());
    // A destroyed instance must leave every list, or the pool would hand it out again.
    if (auto* helper = instance.Get<Internal::ObjectCacheHelper>()) {
      if (helper->Cache()) helper->Cache()->Forget(instance);
      helper->Detach();
    }
    m_activatedObjects.erase(&instance);
    instance.Destroy();
    return;
  }
  if (auto* reusable = ReusableOf(instance)) reusable->OnInactiveResuable();
  if (auto* tweens = GetEngine().GetSystem<engine::TweenSystem>()) EndTweens(*tweens, instance);
  if (TweenEnder()) TweenEnder()(instance);
  if (auto* helper = instance.Get<Internal::ObjectCacheHelper>(); helper && helper->Cache())
    helper->Cache()->Restore(instance);
  m_activatedObjects.erase(&instance);
}

void ObjectPoolManager::OnInitialize() {
  // Set before the warm-up, so that the groups made by it sit under the manager's object.
  m_rootTransform = GetObject();
  for (const engine::Template* recipe : m_preInstantiates) {
    // Taking and returning leaves one idle copy, since a new cache starts with one; a template
    // listed twice reuses that copy. The instance is briefly shown, so its hooks run here too. A
    // null entry passes through both calls without effect.
    engine::Object* warm = InstantiateWithPool(recipe);
    DestroyWithPool(warm);
  }
}

void ObjectPoolManager::OnDestroySingleton() {
  // Must come before the table is cleared, because the helpers hold plain pointers to these caches
  // until DestroyAll detaches them.
  for (auto& [recipe, cache] : m_cacheTable)
    cache->DestroyAll();
  m_cacheTable.clear();
  m_activatedObjects.clear();
  SingletonBehaviour::OnDestroySingleton();
}

}  // namespace QIB
