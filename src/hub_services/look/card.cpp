#include "hub_services/look/card.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/label.h"
#include "hub_services/look/type.h"

namespace hub_services::look {

CardParts Card(engine::Object& parent, const CardSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  auto& face = root.Add<engine::Image>();
  face.SetSprite("common/slab");
  face.SetType(engine::ImageType::Sliced);
  face.SetColor(palette::panel);
  auto& button = root.Add<engine::Button>();
  if (spec.onClick) button.onClick.AddListener(spec.onClick);

  float width = spec.place.size.x;
  float artHeight = spec.artHeight > 0 ? spec.artHeight : (width - 24) * 0.6f;
  engine::Object& art = Node(
      root, "Art", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -12}, .size = {width - 24, artHeight}});
  auto& picture = art.Add<engine::Image>();
  if (!spec.art.empty()) picture.SetSprite(spec.art);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);

  float textTop = 12 + artHeight + 6;
  engine::Text& caption = Label(
      root, {.name = "Caption",
             .text = spec.caption,
             .size = type::kBody,
             .align = platform::TextAlign::Left,
             .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -textTop}, .size = {width - 40, 40}}});
  engine::Text& subtitle = Label(
      root,
      {.name = "Subtitle",
       .text = spec.subtitle,
       .size = type::kCaption,
       .colour = spec.accent,
       .align = platform::TextAlign::Left,
       .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -(textTop + 38)}, .size = {width - 40, 32}}});
  return {root, button, caption, subtitle};
}

}  // namespace hub_services::look
