/*
 * Checks when objects and components are created, enabled, started, disabled and destroyed, mostly
 * by comparing a shared log of hooks with the exact order expected. Scene "first" builds a small
 * tree of HookLog components in different states, and "second" holds a single plain object to
 * switch to. Scene changes and destruction take effect during a frame, so the tests run Frames
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::HookLog;
using Log = std::vector<std::string>;

// Declared before the engine so that it outlives the destroy hooks that write to it.
struct LogHolder {
  Log log;
};

// Bases are built from left to right and destroyed in reverse, so LogHolder must stay ahead of
// EngineFixture. With the two swapped, destroy hooks would write to a log that is already gone.
class Lifetime : public ::testing::Test, public LogHolder, public EngineFixture {
 protected:
  void SetUp() override {
    engine.RegisterScene({"first", [this](Scene& scene) { Build(scene); }, {}});
    engine.RegisterScene({"second", [](Scene& scene) { scene.CreateObject("Other"); }, {}});
  }
  // A parent with a hidden child and a shown child; the create hooks see the whole tree.
  void Build(Scene& scene) {
    Object& parent = scene.CreateObject("Parent");
    parent.Add<HookLog>(log, "parent");
    Object& hidden = parent.CreateChild("Hidden");
    hidden.Add<HookLog>(log, "hidden");
    hidden.SetActive(false);
    Object& shown = parent.CreateChild("Shown");
    // The object is shown but its component is off, so it will get its create hook and no enable.
    // "Hidden" is the opposite case: its component is on, but no hook runs until the object is
    // shown.
    shown.Add<HookLog>(log, "shown").SetEnabled(false);
    EXPECT_TRUE(log.empty()) << "no hook may run while the builder runs";
  }
};

TEST_F(Lifetime, BuildingRunsCreateAndEnableInTreeOrderThenStartOnceBeforeUpdates) {
  engine.LoadScene("first");
  Frames(1);
  EXPECT_EQ(log, (Log{"parent:create", "parent:enable", "shown:create"}));
  // Three frames have now run but there are only two updates, because the first frame was spent on
  // loading.
  Frames(2);
  EXPECT_EQ(log.back(), "parent:start");
  EXPECT_EQ(engine.Find("Parent")->Get<HookLog>()->updates, 2);
  EXPECT_EQ(engine.Find("Hidden"), nullptr) << "finding sees shown objects only";
}

TEST_F(Lifetime, ShowingAndHidingRunHooksBeforeReturning) {
  engine.LoadScene("first");
  Frames(1);
  Object* parent = engine.Find("Parent");
  Object* hidden = parent->FindChild("Hidden");
  log.clear();
  hidden->SetActive(true);
  EXPECT_EQ(log, (Log{"hidden:create", "hidden:enable"}));
  // Hiding the parent also disables the components below it. "shown" logs nothing here, since it
  // was never enabled.
  parent->SetActive(false);
  EXPECT_EQ(log, (Log{"hidden:create", "hidden:enable", "parent:disable", "hidden:disable"}));
}

TEST_F(Lifetime, UnloadingRunsEveryDisableThenEveryDestroyOfWhatWasCreated) {
  engine.LoadScene("first");
  Frames(2);
  log.clear();
  engine.LoadScene("second");
  engine.LoadScene("second");  // asking twice is harmless
  Frames(1);
  // Each hook needs its counterpart: "hidden" was never created and so is not destroyed, and
  // "shown" was never enabled and so is not disabled.
  EXPECT_EQ(log, (Log{"parent:disable", "parent:destroy", "shown:destroy"}));
  EXPECT_EQ(engine.ActiveScene().Name(), "second");
}

TEST_F(Lifetime, TheLiveCountFollowsWhatEachLoadBuildsAndFrees) {
  engine.LoadScene("second");
  Frames(1);
  std::size_t second = LiveTrackedCount();
  engine.LoadScene("first");
  Frames(1);
  // The parent, its two children and their three hook components replace the one other object.
  EXPECT_EQ(LiveTrackedCount(), second - 1 + 6);
  for (int i = 0; i < 3; ++i) {
    engine.LoadScene("second");
    Frames(1);
    EXPECT_EQ(LiveTrackedCount(), second);
    // Unloading "first" has just written its disable and destroy hooks, and Build expects an empty
    // log when it runs again.
    log.clear();
    engine.LoadScene("first");
    Frames(1);
  }
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
  engine.LoadScene("first");
  Frames(1);
  Ref<Object> parent = engine.Find("Parent");
  parent->Destroy();
  // A second Destroy before the frame ends changes nothing.
  parent->Destroy();
  EXPECT_TRUE(parent.IsAlive());
  Frames(1);
  EXPECT_FALSE(parent.IsAlive());
  EXPECT_THROW(parent->Name(), EmptyRefError);
}

TEST_F(Lifetime, KeptObjectsSurviveLoads) {
  engine.LoadScene("first");
  Frames(1);
  Ref<Object> kept = engine.Find("Parent");
  engine.KeepAcrossLoads(*kept);
  engine.LoadScene("second");
  Frames(1);
  ASSERT_TRUE(kept.IsAlive());
  // "second" builds no "Parent" of its own, and comparing the pointers shows that this is the same
  // object.
  EXPECT_EQ(engine.Find("Parent"), kept.Get());
}

class Thrower : public Component {
 public:
  void OnUpdate() override {
    // The Ref is never set, so the arrow throws EmptyRefError before SetName is reached.
    Ref<Object> gone;
    gone->SetName("never");
  }
};

TEST_F(Lifetime, AnEmptyRefEndsOnlyThatCallbackAndIsCounted) {
  engine.LoadScene("first");
  Frames(1);
  engine.Find("Parent")->Add<Thrower>();
  Frames(3);
  // One error for each frame: the component keeps getting updates after it has thrown.
  EXPECT_EQ(engine.CaughtErrors(), 3);
  EXPECT_GT(engine.Find("Parent")->Get<HookLog>()->updates, 2) << "the rest of the game goes on";
}

TEST_F(Lifetime, TemplatesAreNamedCloneAndHaveRunTheirHooksOnReturn) {
  engine.LoadScene("second");
  Frames(1);
  Template recipe{"Brick", [this](Object& root) { root.Add<HookLog>(log, "brick"); }};
  Object& made = engine.Instantiate(recipe);
  EXPECT_EQ(made.Name(), "Brick(Clone)");
  // No frame runs between Instantiate and this check, so the hooks must have run inside the call.
  EXPECT_EQ(log, (Log{"brick:create", "brick:enable"}));
}

// An engine made where an earlier one was freed still tells itself apart from it.
TEST(EngineSerial, EachEngineOfAProcessHasItsOwn) {
  std::uint64_t first = 0;
  {
    // The inner scope frees this engine before the next is made, so the two may share an address.
    Engine earlier(Services{});
    first = earlier.Serial();
  }
  Engine later(Services{});
  EXPECT_NE(later.Serial(), first);
  EXPECT_GT(later.Serial(), first);
}

}  // namespace
}  // namespace engine
