/*
 * Checks what one call of RunFrame does with input, scene loads and calls posted from other
 * threads. The fixture starts in scene "a" with a live PressCounter, and the tests feed events
 * into chosen frames and read the counter or the input state afterwards. The asynchronous load
 * test builds an engine of its own, since it needs an asset root with files in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

// Counts the presses it sees in frames and in physics steps.
class PressCounter : public Component {
 public:
  void OnUpdate() override { frames += GetEngine().GetInput().PointerDown() ? 1 : 0; }
  void OnPhysicsStep() override { steps += GetEngine().GetInput().PointerDownInStep() ? 1 : 0; }
  int frames = 0;
  int steps = 0;
};

class Frame : public ::testing::Test, public testing::EngineFixture {
 protected:
  // A load takes effect within the next frame, and the new objects get their first update in the
  // one after. Two frames therefore leave the counter running.
  void SetUp() override {
    engine.RegisterScene({"a", [](Scene& scene) { scene.CreateObject("Counter").Add<PressCounter>(); }, {}});
    engine.RegisterScene({"b", [](Scene& scene) { scene.CreateObject("Counter").Add<PressCounter>(); }, {}});
    engine.LoadScene("a");
    Frames(2);
  }
  // Looks the counter up anew at each call, because a scene change replaces it. The scene must
  // hold a shown "Counter", as the results are not checked for null.
  PressCounter& Counter() { return *engine.Find("Counter")->Get<PressCounter>(); }
};

TEST_F(Frame, APressIsSeenOnceByFramesAndOnceByPhysicsSteps) {
  // A frame of 0.05 s holds several physics steps, so a press tied to the whole frame would be
  // counted by each of them.
  for (int i = 0; i < 5; ++i)
    engine.RunFrame(0.05, i == 0 ? std::vector<platform::InputEvent>{{Kind::PointerDown, 1, 1, 0}}
                                 : std::vector<platform::InputEvent>{});
  EXPECT_EQ(Counter().frames, 1);
  EXPECT_EQ(Counter().steps, 1) << "several steps ran in each frame";
}

TEST_F(Frame, APressAtTimeScaleZeroNeverReachesAPhysicsStep) {
  engine.SetTimeScale(0);
  Frames(1, {{Kind::PointerDown, 1, 1, 0}});
  engine.SetTimeScale(1);
  // Five frames give about 0.083 s of game time, enough for a press that had been saved up to show
  // in a step.
  Frames(5);
  EXPECT_EQ(Counter().frames, 1);
  EXPECT_EQ(Counter().steps, 0);
}

TEST_F(Frame, AReleaseWhosePressBeganInAnotherSceneIsNotDelivered) {
  Frames(1, {{Kind::PointerDown, 1, 1, 0}});
  engine.LoadScene("b");
  // This frame completes the change to "b" with the pointer still down. The release that follows
  // must not be reported, nor may the pointer count as held.
  Frames(1);
  bool released = false;
  engine.RunFrame(1.0 / 60, {{Kind::PointerUp, 1, 1, 0}});
  released = engine.GetInput().PointerUp();
  EXPECT_FALSE(released);
  EXPECT_FALSE(engine.GetInput().PointerHeld());
}

TEST_F(Frame, AsynchronousLoadsShowProgressAndWaitForActivation) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "pentacade-async-load";
  std::filesystem::create_directories(root / "art/level");
  for (int i = 0; i < 20; ++i)
    std::ofstream(root / "art/level" / (std::to_string(i) + ".txt")) << i;
  Services services;
  services.assetRoot = root.string();
  Engine loading(services);
  loading.RegisterScene({"start", [](Scene&) {}, {}});
  loading.RegisterScene({"level", [](Scene& scene) { scene.CreateObject("Board"); }, {"art/level"}});
  loading.LoadScene("start");
  loading.RunFrame(1.0 / 60, {});
  // Scenes are numbered in the order they were registered, so 1 is "level".
  SceneLoad* load = loading.LoadSceneAsync(1);
  ASSERT_NE(load, nullptr);
  // The raw pointer is read in the loop only after watch has shown that the load is still alive.
  Ref<SceneLoad> watch(load);
  load->allowSceneActivation = false;
  float last = -1;
  for (int i = 0; i < 6; ++i) {
    loading.RunFrame(1.0 / 60, {});
    ASSERT_TRUE(watch.IsAlive());
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  // Progress stops at 0.9 while activation is refused; the remaining tenth stands for the
  // activation itself.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(loading.ActiveScene().Name(), "start") << "held until activation is allowed";
  load->allowSceneActivation = true;
  loading.RunFrame(1.0 / 60, {});
  EXPECT_EQ(loading.ActiveScene().Name(), "level");
  std::filesystem::remove_all(root);
}

TEST_F(Frame, CallsPostedFromAnotherThreadRunOnTheNextFrame) {
  int ran = 0;
  std::thread other([&] { engine.Post([&] { ++ran; }); });
  // Joining first proves that the call was already queued when ran is still 0, and it lets ran be
  // a plain int.
  other.join();
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
