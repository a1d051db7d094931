#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "hub_services/hub_world.h"
#include "hub_services/look/bar.h"

namespace hub_services {
namespace {

class BarLook : public testing::HubWorld {};

// A progress bar takes no touch, yet it must read as plainly as the value it shows: a rating or a countdown
// drawn grey and half seen through looks switched off.
TEST_F(BarLook, ABarIsDrawnInItsOwnColoursThoughItTakesNoTouch) {
  engine::Object& canvas = Engine().CreateObject("Canvas");
  canvas.MakeRect();
  canvas.Add<engine::Canvas>();
  look::BarParts bar = look::Bar(canvas, {.value = 40});
  Engine().FlushCreated();
  bar.slider.UpdateVisual();
  EXPECT_FALSE(bar.slider.IsInteractable());
  EXPECT_EQ(bar.slider.StateTint(), engine::Color::White());
}

}  // namespace
}  // namespace hub_services
