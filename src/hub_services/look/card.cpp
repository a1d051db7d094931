/*
 * Builds a card as a single button with a picture and two lines of text on it. The sizes are
 * worked out once from the spec, then anchored so that only the picture follows a later change of
 * height.
 */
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
  SlicedGround(root, "common/slab", palette::panel, true);
  auto& button = root.Add<engine::Button>();
  if (spec.onClick) button.onClick.AddListener(spec.onClick);

  // The picture takes what the texts along the bottom leave, so a card made taller shows more of it.
  float width = spec.place.size.x, height = spec.place.size.y;
  float artHeight = spec.artHeight > 0 ? spec.artHeight : (width - 24) * 0.6f;
  // At the default 324 by 296, the picture is 300 * 0.6 = 180 high and the texts start 12 + 180 +
  // 6 = 198 below the top.
  float textTop = 12 + artHeight + 6;
  engine::Object& art = Node(root, "Art", {});
  engine::RectTransform& artRect = *art.Rect();
  artRect.SetAnchors({0.5f, 0}, {0.5f, 1});
  artRect.SetPivot({0.5f, 1});
  // With anchors spanning the card's height, this is a difference, not a height: 180 - 296 = -116.
  // A card grown to 400 then shows a picture area of 284.
  artRect.SetSizeDelta({width - 24, artHeight - height});
  artRect.SetAnchoredPosition({0, -12});
  auto& picture = art.Add<engine::Image>();
  if (!spec.art.empty()) picture.SetSprite(spec.art);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);

  // Both texts hang from the bottom edge, so they stay put as the card grows: by default the
  // caption sits at 296 - 198 - 40 = 58 and the subtitle at 28.
  engine::Text& caption = Label(
      root,
      {.name = "Caption",
       .text = spec.caption,
       .size = type::kBody,
       .align = platform::TextAlign::Left,
       .place = {
           .anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, height - textTop - 40}, .size = {width - 40, 40}}});
  engine::Text& subtitle = Label(root, {.name = "Subtitle",
                                        .text = spec.subtitle,
                                        .size = type::kCaption,
                                        .colour = spec.accent,
                                        .align = platform::TextAlign::Left,
                                        .place = {.anchor = {0.5f, 0},
                                                  .pivot = {0.5f, 0},
                                                  .position = {0, height - (textTop + 38) - 32},
                                                  .size = {width - 40, 32}}});
  return {root, button, caption, subtitle};
}

}  // namespace hub_services::look
