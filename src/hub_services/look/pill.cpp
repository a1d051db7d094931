/*
 * Builds two small counters out of Node, Label and images, and returns references to the parts so
 * that a caller can change the value later. Neither takes presses: their pictures are set to let
 * them through.
 */
#include "hub_services/look/pill.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/label.h"
#include "hub_services/look/type.h"

namespace hub_services::look {

PillParts Pill(engine::Object& parent, const PillSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  SlicedGround(root, "common/pill", spec.ground, false);
  // Icon and text are measured from the size in the spec, not from the laid-out rect, so size.y
  // must hold the real height.
  float height = spec.place.size.y;
  engine::Image* icon = nullptr;
  if (!spec.icon.empty()) {
    // Leaves 8 units on each side: a pill 64 high gets a 48 unit icon.
    float side = height - 16;
    engine::Object& iconObject =
        Node(root, "Icon", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {8, 0}, .size = {side, side}});
    icon = &iconObject.Add<engine::Image>();
    icon->SetSprite(spec.icon);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
  }
  engine::Object& holder = Node(root, "Value", Fill());
  // With an icon the text area starts one pill height in, which is 8 + 48 + 8 = 64 for that pill,
  // so value and icon do not overlap.
  holder.Rect()->Fill(spec.icon.empty() ? 20 : height, 0, 22, 0);
  engine::Text& value =
      Label(holder, {.name = "Text",
                     .text = spec.text,
                     .size = type::kBody,
                     .align = spec.icon.empty() ? platform::TextAlign::Centre : platform::TextAlign::Right});
  // The icon pointer stays null when the spec names no icon.
  return {root, value, icon};
}

PillParts Badge(engine::Object& parent, const BadgeSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  auto& ground = root.Add<engine::Image>();
  ground.SetSprite("common/rank_badge");
  ground.SetPreserveAspect(true);
  ground.SetColor(spec.ground);
  ground.SetRaycastTarget(false);
  // The number is half the badge's height: 36 for a badge of 72.
  engine::Text& value =
      Label(root, {.name = "Number", .text = spec.text, .size = spec.place.size.y * 0.5f, .place = Fill(8)});
  // Here the icon pointer is the badge's own ground picture, so it is not null.
  return {root, value, &ground};
}

}  // namespace hub_services::look
