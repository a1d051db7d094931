/*
 * Drives the small interface widgets through whole engine frames and reads back what they show:
 * sprites, label text, slider values, fill amounts and active flags. A typical test creates an
 * object, adds the widget beside the component it works on, sets its public fields, and then calls
 * FlushCreated so that the widget initialises with those fields in place. Time passes through
 * RunFor, which rounds to whole frames of 1/60 s, so checks on timed widgets sit a little before
 * or after the moment of change rather than on it.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/fps_displayer.h"
#include "framework/ui/widgets/button_cool_timer.h"
#include "framework/ui/widgets/delayed_active.h"
#include "framework/ui/widgets/progressive_point.h"
#include "framework/ui/widgets/progressive_slider.h"
#include "framework/ui/widgets/sprite_text.h"
#include "framework/ui_world.h"

namespace QIB::UI {
namespace {

class Widgets : public testing::UiWorld {
 protected:
  Widgets() {
    // Digit pictures 30 units wide, but for the 1, which is 10 wide.
    for (int digit = 0; digit < 10; ++digit) {
      digits[static_cast<size_t>(digit)].name = std::to_string(digit);
      digits[static_cast<size_t>(digit)].size = {digit == 1 ? 10.0f : 30.0f, 40};
    }
  }
  // Builds the least a SpriteText is given here: a parent at the wanted position, one child
  // renderer as the model for the ones digit, and the ten pictures. The red colour differs from an
  // ordinary white, so a copied colour can be told from a default one.
  SpriteText& MakeSpriteText(engine::Vec2 at) {
    engine::Object& object = engine.CreateObject("Durability");
    object.GetTransform().SetLocalPosition(at);
    engine::Object& ones = object.CreateChild("place_0");
    auto& reference = ones.Add<engine::SpriteRenderer>();
    reference.SetColor({1, 0, 0, 1});
    auto& text = object.Add<SpriteText>();
    text.m_refRenderer = &reference;
    for (size_t i = 0; i < 10; ++i)
      text.m_refSprites[i] = &digits[i];
    // Must come after the reference renderer and the pictures are assigned, because the widget's
    // set-up reads them.
    engine.FlushCreated();
    return text;
  }
  // The widget keeps pointers into this array and the tests compare those addresses, so the
  // pictures belong to the fixture and not to the helper that builds the text.
  std::array<engine::Sprite, 10> digits;
};

TEST_F(Widgets, SpriteDigitsAreCentredOnTheirObject) {
  SpriteText& text = MakeSpriteText({2, 3});
  // The helper made place_0 alone; the other three places come from the widget itself.
  ASSERT_EQ(text.Renderers().size(), 4u);
  EXPECT_EQ(text.Renderers()[3]->GetObject().Name(), "place_3");
  EXPECT_EQ(text.Renderers()[3]->GetColor(), (engine::Color{1, 0, 0, 1}));  // the reference's colour
  // 7: one digit of advance (30 + 10) / 2 / 100 = 0.2, the object moved right by half of it.
  text.SetNumber(7);
  EXPECT_TRUE(text.Renderers()[0]->GetObject().ActiveSelf());
  EXPECT_FALSE(text.Renderers()[1]->GetObject().ActiveSelf());
  EXPECT_NEAR(text.Renderers()[0]->GetTransform().LocalPosition().x, -0.1f, 1e-6);
  EXPECT_NEAR(text.GetTransform().LocalPosition().x, 2.1f, 1e-6);
  // 12345 in four places shows 2345, the ones digit rightmost; an even count shifts by a further share.
  text.SetNumber(12345);
  std::vector<const engine::Sprite*> shown;
  for (auto* renderer : text.Renderers())
    shown.push_back(renderer->GetSprite());
  EXPECT_EQ(shown, (std::vector<const engine::Sprite*>{&digits[5], &digits[4], &digits[3], &digits[2]}));
  // Four digits of 0.2 make an advance of 0.8: half of it is 0.4, and the even count adds 0.8 *
  // 0.5 / 4 = 0.1, giving 2.5. The sum starts from the original 2 and not from the 2.1 left by the
  // 7, so shifts do not pile up from one number to the next.
  EXPECT_NEAR(text.GetTransform().LocalPosition().x, 2 + 0.4f + 0.8f * 0.5f / 4, 1e-5);
  EXPECT_LT(text.Renderers()[1]->GetTransform().LocalPosition().x,
            text.Renderers()[0]->GetTransform().LocalPosition().x);
  // The narrow 1 takes less room.
  text.SetNumber(11);
  EXPECT_NEAR(text.Renderers()[1]->GetTransform().LocalPosition().x, -0.2f, 1e-6);  // each 0.1 wide
  // 0 shows nothing and leaves the object where it was.
  engine::Vec2 before = text.GetTransform().LocalPosition();
  text.SetNumber(0);
  for (auto* renderer : text.Renderers())
    EXPECT_FALSE(renderer->GetObject().ActiveSelf());
  EXPECT_EQ(text.GetTransform().LocalPosition(), before);
  text.SetColor({0, 1, 0, 1});
  EXPECT_EQ(text.Renderers()[2]->GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(Widgets, ACountingNumberReachesItsTargetInEitherDirection) {
  engine::Object& object = engine.CreateObject("Score");
  auto& label = object.Add<engine::Text>();
  auto& point = object.Add<Helper::ProgressivePoint>();
  engine.FlushCreated();
  point.InitValue(1500);
  EXPECT_EQ(label.String(), "1,500");
  // Three arguments give start, target and seconds; the two-argument form below starts from the
  // value held. The start of 100 replaces the 1500 set before, so the count runs downwards.
  point.SetValue(100, 40, 1);
  RunFor(0.5);
  EXPECT_GT(point.Value(), 40);
  EXPECT_LT(point.Value(), 100);
  // 36 more frames after the first 30 make 1.1 s, past the one second of the count, so the exact
  // target is due.
  RunFor(0.6);
  EXPECT_EQ(point.Value(), 40);
  EXPECT_FALSE(point.IsProgressing());
  EXPECT_EQ(label.String(), "40");
  point.SetValue(12345, 0);  // no time: at once
  EXPECT_EQ(label.String(), "12,345");
  // Overwriting the label by hand makes a later redraw visible: the text changes back only if the
  // widget writes it again.
  label.SetText("touched");
  point.SetValue(12345, 1);  // the value already shown: shown once, then nothing changes
  EXPECT_EQ(label.String(), "12,345");
  label.SetText("touched");
  RunFor(1.2);
  EXPECT_EQ(label.String(), "touched");
  // Game time: a paused game holds the count.
  engine.SetTimeScale(0);
  point.SetValue(0, 100, 1);
  RunFor(2);
  EXPECT_EQ(point.Value(), 0);
}

TEST_F(Widgets, ACountingSliderMovesToItsTargetAndIgnoresNoChange) {
  engine::Object& object = engine.CreateObject("Bar");
  object.MakeRect();
  auto& slider = object.Add<engine::Slider>();
  // A range of 0 to 10 is set on purpose, to show that the widget brings the slider back to a
  // maximum of 1 when it initialises.
  slider.SetRange(0, 10);
  auto& bar = object.Add<Helper::ProgressiveSlider>();
  engine.FlushCreated();
  EXPECT_EQ(slider.MaxValue(), 1);
  bar.SetValue(0.2f, 0.8f, 0.5f);
  RunFor(0.25);
  // 15 of the 30 frames have passed, so the value is about halfway: 0.2 + (0.8 - 0.2) / 2 = 0.5.
  // The tolerance of 0.03 allows for a frame's difference.
  EXPECT_NEAR(slider.Value(), 0.5f, 0.03f);
  RunFor(0.4);
  EXPECT_EQ(slider.Value(), 0.8f);
  EXPECT_FALSE(bar.IsProgressing());
  slider.SetValue(0.3f);  // something else moved it
  // The comparison is with the widget's own last value, 0.8, and not with the slider's 0.3.
  // ProgressivePoint differs here: it writes its label once even when the value is unchanged.
  bar.SetValue(0.8f, 1);  // the current value: the slider is not redrawn
  Frames(3);
  EXPECT_EQ(slider.Value(), 0.3f);
  bar.SetValue(0.1f, 0);
  EXPECT_EQ(slider.Value(), 0.1f);
}

TEST_F(Widgets, ACooledDownButtonRestsForGameTime) {
  engine::Object& object = engine.CreateObject("Item");
  object.MakeRect();
  auto& button = object.Add<engine::Button>();
  auto& fill = object.CreateChild("Fill").Add<engine::Image>();
  auto& cool = object.Add<ButtonCoolTimer>();
  cool.m_coolTimeImage = &fill;
  cool.m_intervalTime = 1;
  engine.FlushCreated();
  engine.SetTimeScale(0);
  // The press starts the rest even while time is stopped: the button locks and the fill jumps to 1
  // at once, and only the countdown waits for game time.
  button.onClick.Invoke(engine);
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(fill.FillAmount(), 1);
  RunFor(3);
  EXPECT_FALSE(button.Interactable());  // paused: no rest passes
  engine.SetTimeScale(1);
  // 30 frames of the one-second rest leave half the fill; the 36 after them carry the total to 1.1
  // s, past its end.
  RunFor(0.5);
  EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.05f);
  RunFor(0.6);
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(fill.FillAmount(), 0);
}

TEST_F(Widgets, ATimedActivatorShowsItsTargetsInTurn) {
  engine::Object& holder = engine.CreateObject("Stars");
  std::vector<engine::Object*> stars;
  auto& delayed = holder.Add<QIB::Helper::DelayedActive>();
  for (int i = 0; i < 3; ++i) {
    stars.push_back(&engine.CreateObject("Star" + std::to_string(i)));
    delayed.m_targetObjects.emplace_back(stars.back());
  }
  delayed.m_delayAtStart = 0.5f;
  delayed.m_interval = 0.25f;
  delayed.m_autoActivate = true;
  engine.FlushCreated();
  auto shown = [&] {
    int count = 0;
    for (auto* star : stars)
      count += star->ActiveSelf() ? 1 : 0;
    return count;
  };
  // The stars are hidden by the widget's initialisation, before any delay has run.
  EXPECT_EQ(shown(), 0);
  RunFor(0.7);
  EXPECT_EQ(shown(), 0);
  RunFor(0.1);  // delay and one interval
  EXPECT_EQ(shown(), 1);
  // Star n is due at 0.5 + n * 0.25 s, so the third comes at 1.25 s; 84 frames, or 1.4 s, have
  // passed by now.
  RunFor(0.6);
  EXPECT_EQ(shown(), 3);
  // A restart hides the targets at once. Two seconds would be enough for three stars, so the
  // single one shown afterwards comes from the argument.
  delayed.Activate(1);
  EXPECT_EQ(shown(), 0);
  RunFor(2);
  EXPECT_EQ(shown(), 1);
}

TEST_F(Widgets, TheFrameTimeDisplayShowsTheSmoothedFrameTime) {
  auto& display = engine.CreateObject("Fps").Add<QIB::Helper::FPSDisplayer>();
  engine.FlushCreated();
  // Three seconds of equal frames let the smoothed value settle on 1/60 s, which is 16.67 ms and
  // is written as 16.7.
  RunFor(3);
  EXPECT_NEAR(display.DeltaTime(), 1.0f / 60, 1e-4);
  EXPECT_EQ(display.LabelRect().h, 25);  // 2 % of the 1280-unit screen, whole units
  auto* label = display.GetObject().GetInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->String(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace QIB::UI
