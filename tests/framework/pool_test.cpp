/*
 * Takes instances of one template from the object pool, gives them back and checks which object
 * comes out next and under what name. The template's component records each take and return, with
 * the visibility at that moment, in a static list. That list outlives a single test, so the
 * fixture empties it while it is being built.
 */
#include <gtest/gtest.h>

#include "framework/pool/object_pool_manager.h"
#include "framework/pool/reusable_object.h"
#include "framework/world.h"

namespace QIB {
namespace {

class Reusable : public engine::Component, public Internal::IReusableObject {
 public:
  void OnActiveReusable() override {
    events.push_back(std::string("taken:") + (GetObject().ActiveSelf() ? "shown" : "hidden"));
  }
  void OnInactiveResuable() override {
    events.push_back(std::string("returned:") + (GetObject().ActiveSelf() ? "shown" : "hidden"));
  }
  static inline std::vector<std::string> events;
};

class Pool : public testing::World {
 protected:
  Pool() { Reusable::events.clear(); }
  engine::Template ball{"Ball", [](engine::Object& object) { object.Add<Reusable>(); }};
};

TEST_F(Pool, LastReturnedIsFirstTakenAndNumbersAreNeverReused) {
  engine::Object* first = ObjectPoolManager::InstantiateWithPool(&ball, {1, 2});
  engine::Object* second = ObjectPoolManager::InstantiateWithPool(&ball);
  EXPECT_EQ(first->Name(), "Ball_0");
  EXPECT_EQ(second->Name(), "Ball_1");
  EXPECT_EQ(first->GetTransform().Position(), (engine::Vec2{1, 2}));
  first->GetTransform().SetLocalScale(3);
  ObjectPoolManager::DestroyWithPool(first);
  ObjectPoolManager::DestroyWithPool(second);
  EXPECT_FALSE(first->ActiveSelf());
  engine::Object* again = ObjectPoolManager::InstantiateWithPool(&ball);
  // The pool works as a stack: second was returned after first, so it comes out before it.
  EXPECT_EQ(again, second);
  EXPECT_EQ(ObjectPoolManager::InstantiateWithPool(&ball), first);
  // The scale of 3 set before the return does not survive into the next use.
  EXPECT_EQ(first->GetTransform().LocalScale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(ObjectPoolManager::InstantiateWithPool(nullptr), nullptr);
  // Entries 0 and 1 are the two takes and entry 2 is the first return. Both hooks run before
  // visibility changes, so a take still sees a hidden object and a return still sees a shown one.
  EXPECT_EQ(Reusable::events[0], "taken:hidden");
  EXPECT_EQ(Reusable::events[2], "returned:shown");
}

TEST_F(Pool, ASecondReturnDestroysTheInstanceAndItLeavesEveryList) {
  engine::Object* one = ObjectPoolManager::InstantiateWithPool(&ball);
  ObjectPoolManager::DestroyWithPool(one);
  ObjectPoolManager::DestroyWithPool(one);
  EXPECT_TRUE(Logged("Not managed object - Ball_0"));
  Frames(1);
  engine::Object* next = ObjectPoolManager::InstantiateWithPool(&ball);
  EXPECT_EQ(next->Name(), "Ball_1");  // never the destroyed one
  ObjectPoolManager* manager = ObjectPoolManager::Instance();
  ASSERT_NE(manager, nullptr);
  Internal::ObjectCache* cache = manager->FindCache(&ball);
  ASSERT_NE(cache, nullptr);
  // Only next is counted, so the destroyed instance sits in neither the used nor the available
  // list.
  EXPECT_EQ(cache->UsedCount() + cache->AvailableCount(), 1u);
}

TEST_F(Pool, AnInstanceDestroyedElsewhereIsNeverHandedOut) {
  engine::Object* one = ObjectPoolManager::InstantiateWithPool(&ball);
  ObjectPoolManager::DestroyWithPool(one);
  // Destroys the instance directly while it lies in the pool, without going through the pool's own
  // calls.
  one->Destroy();
  Frames(1);
  engine::Object* next = ObjectPoolManager::InstantiateWithPool(&ball);
  EXPECT_EQ(next->Name(), "Ball_1");
  ObjectPoolManager* manager = ObjectPoolManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsHandedOut(*next));
}

}  // namespace
}  // namespace QIB
