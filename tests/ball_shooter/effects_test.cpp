// The interface effects on a bare canvas, at the game's 30 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ball_shooter/effects/decorations.h"
#include "ball_shooter/effects/fade_effects.h"
#include "ball_shooter/effects/gui_canvas.h"
#include "ball_shooter/effects/gui_element.h"
#include "ball_shooter/effects/scale_effects.h"
#include "ball_shooter/effects/slide_effects.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/random.h"

namespace ball_shooter {
namespace {

class Effects : public ::testing::Test {
 protected:
  Effects() {
    services.random = &random;
    engine = std::make_unique<engine::Engine>(services);
    engine->RegisterScene({"Screen",
                           [this](engine::Scene& scene) {
                             canvas = &scene.CreateObject("Canvas");
                             canvas->MakeRect().SetRootSize({720, 1280});
                             element = &canvas->CreateChild("Element");
                             element->MakeRect().SetSizeDelta({100, 50});
                           },
                           {}});
    engine->LoadScene(0);
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      engine->RunFrame(1.0 / 30, {});
  }
  engine::Vec2 At() const { return element->Rect()->AnchoredPosition(); }

  engine::Random random{3};
  engine::Services services;
  std::unique_ptr<engine::Engine> engine;
  engine::Object* canvas = nullptr;
  engine::Object* element = nullptr;
};

TEST_F(Effects, ASlideFromTheLeftOvershootsByItsOffsetAndComesBack) {
  auto& slide = element->Add<SpawnFromSide>();
  slide.side = SpawnFromSide::Side::left;
  slide.maxReachOffset = 40;
  slide.animationVelocity = 3000;
  slide.afterMaxPointReachedAnimationVelocity = 300;
  Frames(1);
  slide.Initialize();
  slide.StartRoutine(slide.startEffect());
  EXPECT_FLOAT_EQ(At().x, -410) << "beyond the canvas's left edge";
  float furthest = -1000;
  for (int i = 0; i < 60 && !slide.isFinished(); ++i) {
    Frames(1);
    furthest = std::max(furthest, At().x);
  }
  EXPECT_FLOAT_EQ(furthest, 40);
  EXPECT_TRUE(slide.isFinished());
  EXPECT_FALSE(slide.isExecuting());
  EXPECT_EQ(At(), (engine::Vec2{0, 0}));
}

TEST_F(Effects, AnElementRunsItsSpawnEffectsOneAfterAnother) {
  std::vector<GUIEffect*> effects{&element->Add<FadeIn>(), &element->Add<Enlarge>(), &element->Add<FadeOut>()};
  auto& item = element->Add<GUIElement>();
  for (GUIEffect* effect : effects)
    item.spawnEffects.emplace_back(effect);
  Frames(1);
  item.StartRoutine(item.spawn());
  std::vector<long> began(effects.size(), -1);
  for (int frame = 0; frame < 10; ++frame) {
    for (size_t i = 0; i < effects.size(); ++i)
      if (began[i] < 0 && (effects[i]->isExecuting() || effects[i]->isFinished())) began[i] = frame;
    Frames(1);
  }
  EXPECT_GE(began[0], 0);
  EXPECT_EQ(began[1], began[0] + 1);
  EXPECT_EQ(began[2], began[1] + 1);
}

TEST_F(Effects, HidingACanvasStopsItsButtonsAtOnceAndHidesItAfterItsDelay) {
  element->Add<GUIElement>();
  auto& screen = canvas->Add<GUICanvas>();
  screen.secondsToWaitBeforeDeactivating = 0.5f;
  std::vector<bool> interactive;
  screen.setButtonsInteractive = [&](bool on) { interactive.push_back(on); };
  screen.OnCreate();
  screen.deactivateCanvas();
  ASSERT_FALSE(interactive.empty());
  EXPECT_FALSE(interactive.back());
  EXPECT_TRUE(screen.isDeactivating);
  Frames(12);
  EXPECT_TRUE(canvas->ActiveSelf());
  Frames(5);
  EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(Effects, APulseBeatsUntilItsElementIsHidden) {
  element->GetTransform().SetLocalScale(1);
  auto& pulse = element->Add<Pulsate>();
  pulse.enlargmentVelocity = 3;
  pulse.maxDilatationOffset = 0.2f;
  Frames(1);
  pulse.StartRoutine(pulse.startEffect());
  int peaks = 0;
  float previous = 1;
  bool rising = true;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    const float scale = element->GetTransform().LocalScale().x;
    if (rising && scale < previous) ++peaks;
    rising = scale >= previous;
    previous = scale;
    EXPECT_GE(scale, 1 - 1e-5f);
    EXPECT_LE(scale, 1.2f + 1e-5f);
  }
  EXPECT_GE(peaks, 5);
  element->SetActive(false);
  EXPECT_FALSE(pulse.isExecuting());
}

TEST_F(Effects, ABounceAtThirtyFramesPassesNinetyOnePercentAndSettlesNearEightyFive) {
  auto& bounce = element->Add<BouncingEffect>();
  float furthest = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    furthest = std::max(furthest, bounce.bounceValue);
  }
  EXPECT_GT(furthest, 0.91f);
  EXPECT_LT(bounce.bounceValue, bounce.targetReachPoint);
  EXPECT_NEAR(At().y, bounce.PositionFor(0.85f), 0.03f * 890);
}

}  // namespace
}  // namespace ball_shooter
