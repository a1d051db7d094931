/*
 * Drives a slider and toggles by simulated pointer and by their setters, then checks their values,
 * what listeners were told and the rects or images that show the state. MakeSlider builds the
 * object tree and adds a listener that fills heard. Tests that use the pointer run a frame before
 * the first press, so the rects have been laid out. Positions are on a 720 x 1280 screen with its
 * middle at (360, 640).
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class Controls : public ::testing::Test, public UiFixture {
 protected:
  // A slider of 0..10 whole numbers whose track is 400 wide, from x = 160 to 560 at y = 640.
  Slider& MakeSlider() {
    Object& canvas = MakeCanvas();
    Object& object = MakeRect(canvas, "Volume", {0, 0}, {400, 88});
    object.Add<Image>();
    Slider& slider = object.Add<Slider>();
    // Both areas are stretched over the slider, so the anchors set on the parts inside them are
    // shares of its width: an anchor of 0.8 makes the fill 0.8 * 400 = 320 wide.
    Object& fillArea = MakeRect(object, "Fill Area", {0, 0}, {0, 0});
    fillArea.Rect()->Fill();
    Object& fill = MakeRect(fillArea, "Fill", {0, 0}, {0, 0});
    fill.Add<Image>();
    Object& handleArea = MakeRect(object, "Handle Area", {0, 0}, {0, 0});
    handleArea.Rect()->Fill();
    Object& handle = MakeRect(handleArea, "Handle", {0, 0}, {88, 0});
    handle.Add<Image>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Added last, so changes told during the setup above do not reach heard.
    slider.onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    return slider;
  }
  std::vector<float> heard;
};

TEST_F(Controls, ASliderTakesItsValueFromAPressAndADrag) {
  Slider& slider = MakeSlider();
  Frames(1);
  // 0.32 of the track is 3.2 on a range of 0 to 10, which rounds to 3. The moves below give 5,
  // then 7.8 rounded to 8, then 10, as 900 lies beyond the track's end at 560.
  Press({160 + 0.32f * 400, 640});
  EXPECT_EQ(slider.Value(), 3);
  for (float x : {160 + 0.5f * 400, 160 + 0.78f * 400, 900.0f})
    Move({x, 640});
  EXPECT_EQ(slider.Value(), 10) << "clamped past the end";
  // The pointer is now 60 off the slider's middle line, outside its height of 88, yet the drag
  // goes on and x alone sets the value. Releasing at the same place tells nothing more.
  Move({160 + 0.78f * 400, 700});
  Release({160 + 0.78f * 400, 700});
  EXPECT_EQ(slider.Value(), 8);
  EXPECT_EQ(heard, (std::vector<float>{3, 5, 8, 10, 8}));
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.8f);
  Object& fill = *slider.GetObject().FindPath("Fill Area/Fill");
  EXPECT_FLOAT_EQ(fill.Rect()->AnchorMax().x, 0.8f);
  EXPECT_NEAR(ScreenRect(fill).w, 320, 1e-3f);
  Object& handle = *slider.GetObject().FindPath("Handle Area/Handle");
  EXPECT_NEAR(ScreenRect(handle).Centre().x, 160 + 320, 1e-3f);
}

TEST_F(Controls, ASliderKeepsItsValueInRangeAndTellsOnlyOfChanges) {
  Slider& slider = MakeSlider();
  heard.clear();
  // 4.4 rounds to 4 and is told; 4 again is no change; -3 is clamped to 0 and told; 7 is set in
  // silence; NaN is taken as 0 and told, because the value had been 7.
  slider.SetValue(4.4f);
  slider.SetValue(4);
  slider.SetValue(-3);
  slider.SetValueWithoutNotify(7);
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(heard, (std::vector<float>{4, 0, 0}));
  EXPECT_EQ(slider.Value(), 0);
  // Whole numbers must go off first, or 0.25 would be rounded away.
  slider.SetWholeNumbers(false);
  slider.SetRange(0, 1);
  slider.SetNormalizedValue(0.25f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(Controls, AnUnusableSliderIgnoresThePointer) {
  Slider& slider = MakeSlider();
  slider.SetInteractable(false);
  Frames(1);
  Press({500, 640});
  Move({550, 640});
  Release({550, 640});
  EXPECT_EQ(slider.Value(), 0);
}

// A countdown ring is a slider shown by an image's fill: the fill follows the value's share of the range,
// reversed ranges and whole numbers included.
TEST_F(Controls, ASliderShowsItsShareOfTheRangeAsAnImagesFill) {
  Slider& slider = MakeSlider();
  Object& ring = MakeRect(slider.GetObject(), "Ring", {0, 0}, {88, 88});
  Image& fill = ring.Add<Image>();
  fill.SetType(ImageType::Filled);
  slider.SetValue(4);
  slider.SetFillImage(&fill);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f) << "the value already set shows at once";
  // Rounded to 8, hence 0.8: a silent change spares the listeners but still updates the picture.
  slider.SetValueWithoutNotify(7.6f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f);
  slider.SetRange(10, 20);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0) << "a value below the new range is brought up to its start";
  ring.Destroy();
  Frames(1);
  slider.SetValue(15);  // a ring that is gone is let go
  EXPECT_EQ(slider.Value(), 15);
}

TEST_F(Controls, TogglesSwitchShowTheirMarkAndAGroupKeepsOneOn) {
  Object& canvas = MakeCanvas();
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> told;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Tab" + std::to_string(i);
    // The tabs are centred at x = 160, 360 and 560 and are 150 wide, so a tap at 360 can only meet
    // Tab1.
    Object& object = MakeRect(canvas, name, {static_cast<float>(i - 1) * 200, 0}, {150, 100});
    object.Add<Image>();
    Object& mark = MakeRect(object, "Mark", {0, 0}, {50, 50});
    // The mark lies over the middle of its tab, so it is kept out of the pointer's way and the
    // tab's own image is hit.
    mark.Add<Image>().SetRaycastTarget(false);
    Toggle& toggle = object.Add<Toggle>();
    toggle.SetMark(&mark);
    toggle.SetGroup(&group);
    // The name is captured by value because it ends with this pass of the loop, while the listener
    // is called later.
    toggle.onValueChanged.AddListener([&told, name](bool on) { told.push_back(name + (on ? " on" : " off")); });
    toggles.push_back(&toggle);
  }
  // Set in silence, so told is still empty when the first tap comes.
  toggles[0]->SetIsOnWithoutNotify(true);
  Frames(1);
  EXPECT_TRUE(toggles[0]->GetObject().FindChild("Mark")->ActiveSelf());
  EXPECT_FALSE(toggles[1]->GetObject().FindChild("Mark")->ActiveSelf());

  Tap({360, 640});
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  // The tab that was on goes off before the new one tells that it is on.
  EXPECT_EQ(told, (std::vector<std::string>{"Tab0 off", "Tab1 on"}));
  Tap({360, 640});
  EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on stays on";
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

  // Now the tap that changed nothing before turns the last toggle off and leaves the group with
  // none on.
  group.SetAllowSwitchOff(true);
  Tap({360, 640});
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine
