/*
 * Builds a settings row from a caption on the left and a switch on the right. The switch is one
 * tappable control holding an Off face and an On face, and the On face is handed to the toggle as
 * its mark.
 */
#include "ricochet/screens/switch_row.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "hub_services/look/label.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/type.h"
#include "ricochet/screens/template_parts.h"

namespace Ricochet::parts {

namespace {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;

// One face of the switch: its track in a colour, the knob at one end.
engine::Object& SwitchFace(engine::Object& parent, const char* name, engine::Color track, float knobX) {
  engine::Object& face = look::Node(parent, name, {.size = {112, 64}});
  auto& ground = face.Add<engine::Image>();
  ground.SetSprite("common/toggle_track");
  ground.SetColor(track);
  // The track and the knob take no raycasts, which leaves the tap to the control's own image.
  ground.SetRaycastTarget(false);
  // knobX is both anchor and pivot, so 0 lines up the left edges and 1 the right ones. The 6 unit
  // inset then puts the 52 wide knob at 6 to 58 or at 54 to 106 of the 112 wide track.
  engine::Object& knob = look::Node(face, "Knob", {.anchor = {knobX, 0.5f}, .pivot = {knobX, 0.5f}, .size = {52, 52}});
  knob.GetTransform().SetLocalPosition({knobX < 0.5f ? 6.0f : -6.0f, 0});
  auto& image = knob.Add<engine::Image>();
  image.SetSprite("common/toggle_knob");
  image.SetRaycastTarget(false);
  return face;
}
}  // namespace

engine::Toggle& SwitchRow(engine::Object& parent, const std::string& name, const std::string& textId,
                          const look::Place& place, std::function<void(bool)> onChanged) {
  engine::Object& row = look::Node(parent, name + "Row", place);
  // The caption gives up 140 units: 120 for the switch and a gap of 20. A row 460 wide leaves it
  // 320.
  TextLabel(row, {.name = "Caption",
                  .text = textId,
                  .size = look::type::kBody,
                  .align = platform::TextAlign::Left,
                  .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {place.size.x - 140, 64}}});
  engine::Object& control = look::Node(row, name, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {120, 88}});
  // The whole switch takes the tap, in an area a little larger than it looks, so that a thumb finds it.
  auto& hit = control.Add<engine::Image>();
  hit.SetColor(palette::white.WithAlpha(0));
  SwitchFace(control, "Off", palette::raised, 0);
  engine::Object& on = SwitchFace(control, "On", palette::go, 1);
  auto& toggle = control.Add<engine::Toggle>();
  toggle.SetMark(&on);
  // An empty handler is not added, since calling an empty std::function throws.
  if (onChanged) toggle.onValueChanged.AddListener(std::move(onChanged));
  return toggle;
}

}  // namespace Ricochet::parts
