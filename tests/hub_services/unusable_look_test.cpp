#include "hub_services/look/unusable_look.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/hub_world.h"
#include "hub_services/look/button.h"
#include "hub_services/look/palette.h"

namespace hub_services::look {
namespace {

class UnusableButton : public testing::HubWorld {
 protected:
  UnusableButton() {
    RegisterCameraOnlyScenes({"Screen"});
    OpenFirstScene({72, 128});
    engine::Object& canvas = Engine().CreateObject("Canvas");
    canvas.MakeRect();
    canvas.Add<engine::Canvas>();
    parts.emplace(Button(canvas, {.name = "Claim", .caption = "02:44:46", .style = Style::Primary}));
    Frames(1);
  }
  std::optional<ButtonParts> parts;
};

// A bright button that cannot be used turns into a plain slab with a muted caption, which reads on it; it
// wears its own colours again, once it can be used.
TEST_F(UnusableButton, ShowsAPlainSlabWithALegibleCaptionUntilUsableAgain) {
  parts->button.SetInteractable(false);
  Frames(1);
  EXPECT_EQ(parts->face.GetColor(), palette::raised);
  EXPECT_EQ(parts->caption->GetColor(), palette::muted);
  EXPECT_EQ(parts->button.StateTint().a, 0.7f) << "it sinks into the panel but keeps its caption";
  parts->button.SetInteractable(true);
  Frames(1);
  EXPECT_EQ(parts->face.GetColor(), palette::go);
  EXPECT_EQ(parts->caption->GetColor(), palette::ink);
}

}  // namespace
}  // namespace hub_services::look
