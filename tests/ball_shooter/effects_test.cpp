// The interface effects on a bare canvas, at the game's 30 frames a second; fades are judged by what is
// drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ball_shooter/effects/decorations.h"
#include "ball_shooter/effects/fade_effects.h"
#include "ball_shooter/effects/gui_canvas.h"
#include "ball_shooter/effects/gui_element.h"
#include "ball_shooter/effects/scale_effects.h"
#include "ball_shooter/effects/slide_effects.h"
#include "engine/render/draw_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/recording_renderer.h"
#include "engine/ui/ui_fixture.h"

namespace ball_shooter {
namespace {

// Runs a real engine with one scene, a 720 by 1280 canvas holding a 100 by 50 element, and draws
// into a recorder. Tests add effects to the element, step frames, and then read its position,
// scale or drawn alpha.
class Effects : public ::testing::Test {
 protected:
  Effects() {
    services.random = &random;
    engine = std::make_unique<engine::Engine>(services);
    ui = &engine->AddSystem<engine::UiSystem>(*engine, std::make_unique<engine::testing::FixedWidthText>());
    // The builder below fills canvas and element, which stay null until loading has run it.
    engine->RegisterScene({"Screen",
                           [this](engine::Scene& scene) {
                             canvas = &scene.CreateObject("Canvas");
                             canvas->MakeRect().SetRootSize({720, 1280});
                             canvas->Add<engine::Canvas>();
                             element = &canvas->CreateChild("Element");
                             element->MakeRect().SetSizeDelta({100, 50});
                           },
                           {}});
    engine->LoadScene(0);
    Frames(1);
  }
  // The alpha the element is drawn with, 0..255; 0 when nothing of it is drawn.
  int DrawnAlpha() {
    // Cleared so that the last entry comes from this draw. With several things drawn, the topmost
    // one, drawn last, gives the answer. No time passes here, so a test may ask repeatedly between
    // frames.
    renderer.draws.clear();
    ui->OnBeforeDraw(*engine);
    engine::DrawContext context{renderer, engine->GetViewport()};
    ui->OnDraw(*engine, context);
    return renderer.draws.empty() ? 0 : renderer.draws.back().colour.a;
  }
  // A plain picture on the element, drawn at full alpha.
  void Picture(engine::Object& on) { on.Add<engine::Image>(); }
  // Time is handed to the engine as a fixed step, so frame counts turn directly into seconds: 15
  // frames are half a second, however fast the test runs.
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      engine->RunFrame(1.0 / 30, {});
  }
  engine::Vec2 At() const { return element->Rect()->AnchoredPosition(); }

  engine::testing::RecordingRenderer renderer;  // made before the engine and gone after it, as a window is
  engine::Random random{3};
  engine::Services services;
  std::unique_ptr<engine::Engine> engine;
  engine::UiSystem* ui = nullptr;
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
  // Half the canvas width, 360, plus half the element's, 50. No frame has run since Initialize, so
  // the element must be in place before the first one is shown.
  EXPECT_FLOAT_EQ(At().x, -410) << "beyond the canvas's left edge";
  float furthest = -1000;
  // At 3000 units a second a frame covers 100, so the fifth step from -410 would reach 90; a
  // furthest point of exactly 40 shows that the slide is held at its offset. The limit of 60
  // frames only keeps a stuck slide from looping for ever.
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
    // Looked at before each frame, so 0 means begun by StartRoutine itself. The finished state
    // counts too, as an effect may start and end between two looks.
    for (size_t i = 0; i < effects.size(); ++i)
      if (began[i] < 0 && (effects[i]->isExecuting() || effects[i]->isFinished())) began[i] = frame;
    Frames(1);
  }
  EXPECT_GE(began[0], 0);
  // Neighbours start one frame apart, in list order. Only the starts are compared, not whether the
  // earlier effect had ended.
  EXPECT_EQ(began[1], began[0] + 1);
  EXPECT_EQ(began[2], began[1] + 1);
}

TEST_F(Effects, HidingACanvasStopsItsButtonsAtOnceAndHidesItAfterItsDelay) {
  element->Add<GUIElement>();
  auto& button = element->Add<engine::Button>();
  auto& screen = canvas->Add<GUICanvas>();
  screen.secondsToWaitBeforeDeactivating = 0.5f;
  screen.OnCreate();
  screen.deactivateCanvas();
  // No frame has run since deactivateCanvas, so the buttons must be stopped within the call.
  EXPECT_FALSE(button.Interactable());
  EXPECT_TRUE(screen.isDeactivating);
  // Twelve frames are 0.4 s, short of the 0.5 s delay; five more make about 0.57 s, just past it.
  Frames(12);
  EXPECT_TRUE(canvas->ActiveSelf());
  Frames(5);
  EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(Effects, APulseBeatsUntilItsElementIsHidden) {
  // Fixes the resting scale, on which the bounds of 1 and 1.2 below depend.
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
    // A peak is counted at the first fall after a rise. Equal scales count as rising, so 1.1, 1.2,
    // 1.2, 1.1 still gives one peak.
    if (rising && scale < previous) ++peaks;
    rising = scale >= previous;
    previous = scale;
    EXPECT_GE(scale, 1 - 1e-5f);
    EXPECT_LE(scale, 1.2f + 1e-5f);
  }
  EXPECT_GE(peaks, 5);
  element->SetActive(false);
  // Checked without another frame: hiding the element must end the effect by itself.
  EXPECT_FALSE(pulse.isExecuting());
}

TEST_F(Effects, ABounceAtThirtyFramesPassesNinetyOnePercentAndSettlesNearEightyFive) {
  auto& bounce = element->Add<BouncingEffect>();
  float furthest = 0;
  // Nothing starts the bounce by hand; adding it is enough. The 120 frames give it four seconds to
  // settle.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    furthest = std::max(furthest, bounce.bounceValue);
  }
  EXPECT_GT(furthest, 0.91f);
  EXPECT_LT(bounce.bounceValue, bounce.targetReachPoint);
  // The fraction 0.85 is turned into a position by the effect's own mapping, and the height may
  // differ from it by 26.7 units.
  EXPECT_NEAR(At().y, bounce.PositionFor(0.85f), 0.03f * 890);
}

// At 3 alpha a second and 30 frames a second a fade moves 0.1 a frame: 26 of 255 each frame.
TEST_F(Effects, AFadeInDrawsTheElementFromNothingUpToItsAlpha) {
  Picture(*element);
  auto& fade = element->Add<FadeIn>();
  fade.animationVelocity = 3;
  Frames(1);
  // Adding the effect is enough to hide the picture, before its routine is started.
  EXPECT_EQ(DrawnAlpha(), 0) << "clear until it runs";
  fade.StartRoutine(fade.startEffect());
  std::vector<int> drawn;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    drawn.push_back(DrawnAlpha());
  }
  // One frame gives 0.1 of 255, or 25.5, and five give 127.5; the tolerance of 1 covers the
  // rounding. The tenth reaches full alpha, and the two after it show that the fade stops there.
  EXPECT_NEAR(drawn[0], 26, 1);
  EXPECT_NEAR(drawn[4], 128, 1);
  EXPECT_EQ(drawn[9], 255);
  EXPECT_EQ(drawn[11], 255);
  EXPECT_FALSE(fade.isExecuting());
}

TEST_F(Effects, AFadeOutClearsAGroupAndAllThatIsDrawnBeneathIt) {
  element->Add<engine::CanvasGroup>();
  // The element has no picture of its own, so the alpha read below is the child's and can change
  // only through its parent.
  engine::Object& part = element->CreateChild("Part");
  part.MakeRect().SetSizeDelta({40, 40});
  Picture(part);
  auto& fade = element->Add<FadeOut>();
  fade.animationVelocity = 3;
  Frames(1);
  // Unlike a fade in, a fade out that has not started leaves everything visible.
  EXPECT_EQ(DrawnAlpha(), 255);
  fade.StartRoutine(fade.startEffect());
  Frames(5);
  EXPECT_NEAR(DrawnAlpha(), 128, 1);
  // Eleven frames in all, one more than the ten that a full fade takes.
  Frames(6);
  EXPECT_EQ(DrawnAlpha(), 0);
  fade.reset();
  EXPECT_EQ(DrawnAlpha(), 255) << "a reset shows it at the alpha it had";
}

TEST_F(Effects, AnElementWithNothingToPlayOnHidingTurnsClear) {
  Picture(*element);
  auto& item = element->Add<GUIElement>();
  Frames(1);
  EXPECT_EQ(DrawnAlpha(), 255);
  // With no effects listed there is nothing to wait for, so the element must be clear in the next
  // draw, before any frame.
  item.disappear();
  EXPECT_EQ(DrawnAlpha(), 0);
}

// Shown 0.5 s, hidden 0.2 s: at 30 frames a second, 15 frames drawn, then 6 clear, then drawn again.
TEST_F(Effects, ABlinkShowsAndHidesTheElementOnItsBeat) {
  Picture(*element);
  // Switched off while the durations are set, so that the beat starts with these values when the
  // element is switched on again.
  element->SetActive(false);
  auto& blink = element->Add<IntermittentVisibility>();
  blink.visibleDuration = 0.5f;
  blink.hiddenDuration = 0.2f;
  element->SetActive(true);
  std::string seen;
  for (int i = 0; i < 44; ++i) {
    Frames(1);
    // A question mark stands for partial alpha, which a blink must not show.
    seen += DrawnAlpha() == 255 ? '#' : DrawnAlpha() == 0 ? '.' : '?';
  }
  // The first spell starts before the first look, so only 14 of its 15 frames are seen; later
  // spells show in full. The marks add up to 44, one for each frame.
  EXPECT_EQ(seen, std::string(14, '#') + std::string(6, '.') + std::string(15, '#') + std::string(6, '.') + "###");
}

// Each frame of 1/30 s the flare turns -2 degrees about its own y, -1 about its own x and -0.4 about its own
// z. Seen flat, a disc so turned casts the ellipse of the upper left 2 x 2 block M of its 3 x 3 turn: the
// drawn map T must cast the same one (T T' = M M') and face the same way (det T = det M).
TEST_F(Effects, AFlareTumblesAboutAllThreeAxesAndIsDrawnAsTheShapeItCasts) {
  using Matrix = std::array<std::array<double, 3>, 3>;
  auto times = [](const Matrix& p, const Matrix& q) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
          r[i][j] += p[i][k] * q[k][j];
    return r;
  };
  auto about = [](int axis, double degrees) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    // Taking the other two axes in cyclic order gives all three turns the same handedness; for
    // axis 1 they are 2 and 0.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    Matrix r{};
    r[axis][axis] = 1;
    r[i][i] = r[j][j] = c;
    r[i][j] = -s;
    r[j][i] = s;
    return r;
  };
  auto& flare = element->Add<RotateFlareHolder>();
  Matrix turn{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  float narrowest = 1;
  for (int frame = 1; frame <= 180; ++frame) {
    Frames(1);
    // Multiplying on the right turns about the flare's own, already turned axes; on the left it
    // would turn about fixed ones. The order y, x, z matters, as turns do not commute.
    turn = times(times(times(turn, about(1, -2)), about(0, -1)), about(2, -0.4));
    const engine::Affine t = element->GetTransform().WorldMatrix();
    const double m00 = turn[0][0], m01 = turn[0][1], m10 = turn[1][0], m11 = turn[1][1];
    // The three sums are the entries of T T'. Comparing them and not T itself allows a spin within
    // the disc, which leaves the cast ellipse unchanged.
    EXPECT_NEAR(t.a * t.a + t.c * t.c, m00 * m00 + m01 * m01, 1e-3) << frame;
    EXPECT_NEAR(t.a * t.b + t.c * t.d, m00 * m10 + m01 * m11, 1e-3) << frame;
    EXPECT_NEAR(t.b * t.b + t.d * t.d, m10 * m10 + m11 * m11, 1e-3) << frame;
    // A mirrored map has the same T T', so only the sign of the determinant tells the front from
    // the back.
    EXPECT_NEAR(t.a * t.d - t.b * t.c, m00 * m11 - m01 * m10, 1e-3) << frame;
    // The absolute value keeps a negative scale from passing for a narrow one.
    narrowest = std::min(narrowest, std::fabs(flare.CastOf(flare.orientation).scale.y));
  }
  // Makes sure the run reached steep angles; otherwise the comparisons above might have covered
  // only nearly flat poses.
  EXPECT_LT(narrowest, 0.3f) << "seen nearly edge on at times";
}

}  // namespace
}  // namespace ball_shooter
