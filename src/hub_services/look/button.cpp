/*
 * Builds one control from a spec: the face image and its button on the root, then icon and caption
 * as children, then the look for its unusable state. The face colour is settled first, because the
 * ink of the caption and a tinted icon is derived from it. The returned parts refer to the objects
 * just made and own nothing.
 */
#include "hub_services/look/button.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/label.h"
#include "hub_services/look/row_layout.h"
#include "hub_services/look/type.h"
#include "hub_services/look/unusable_look.h"

namespace hub_services::look {

// The accent counts for one style alone; Secondary and Round share the raised colour.
engine::Color FaceOf(Style style, engine::Color accent) {
  switch (style) {
    case Style::Primary:
      return palette::go;
    case Style::Accent:
      return accent;
    case Style::Bare:
      return palette::white.WithAlpha(0);
    case Style::Secondary:
    case Style::Round:
      break;
  }
  return palette::raised;
}

namespace {

// The face's own lip takes the bottom of the slab; content sits on the face above it.
constexpr float kLip = 8;

void AddContent(engine::Object& root, const ButtonSpec& spec, ButtonParts& parts, engine::Color ink) {
  // A stretched place has no fixed size to measure, so it counts as zero and the icon falls to its
  // smallest side, 32.
  engine::Vec2 size = spec.place.stretch ? engine::Vec2{} : spec.place.size;
  bool iconOnly = spec.caption.empty();
  // The icon leaves 32 of the height free, within 32 to 56: a height of 80 gives 48, the default
  // 96 gives 56.
  float side = std::min(56.0f, std::max(size.y - 32, 32.0f));
  if (!spec.icon.empty()) {
    Place at = iconOnly
                   ? Place{.position = {0, kLip / 2}, .size = {side, side}}
                   : Place{.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {20, kLip / 2}, .size = {side, side}};
    engine::Object& icon = Node(root, "Icon", at);
    auto& image = icon.Add<engine::Image>();
    image.SetSprite(spec.icon);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (spec.tintIcon) image.SetColor(ink);
    parts.icon = &image;
  }
  if (!iconOnly) {
    // Beside a 56 icon the caption starts at 20 + 56 + 8 = 84; without one it starts at 20.
    float leftRoom = spec.icon.empty() ? 20 : 20 + side + 8;
    Place at = Fill();
    engine::Object& holder = Node(root, "Label", at);
    holder.Rect()->Fill(leftRoom, kLip, 20, 0);
    parts.caption = &Label(holder, {.name = "Caption", .text = spec.caption, .size = type::kButton, .colour = ink});
  }
}

}  // namespace

ButtonParts Button(engine::Object& parent, const ButtonSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  auto& face = root.Add<engine::Image>();
  engine::Color ground = FaceOf(spec.style, spec.accent);
  if (spec.style == Style::Round) {
    face.SetSprite("common/round_button");
    face.SetPreserveAspect(true);
  } else if (spec.style != Style::Bare) {
    face.SetSprite(spec.style == Style::Secondary ? "common/slab_raised" : "common/slab");
    face.SetType(engine::ImageType::Sliced);
  }
  face.SetColor(ground);
  auto& button = root.Add<engine::Button>();
  if (spec.onClick) button.onClick.AddListener(spec.onClick);
  ButtonParts parts{root, button, face};
  // Runs before the unusable look is wired, since it fills in the caption and icon pointers used
  // there. Bare takes white ink outright, as its ground is fully transparent.
  AddContent(root, spec, parts, spec.style == Style::Bare ? palette::white : palette::TextOn(ground));
  if (spec.style != Style::Bare) {
    // The plain slab says it is unusable, and it sinks a little into its panel; the engine's deeper dimming
    // over a bright face would lose its caption.
    button.Colours().disabled = engine::Color::White().WithAlpha(0.7f);
    auto& unusable = root.Add<UnusableLook>();
    unusable.button = &button;
    unusable.face = &face;
    if (spec.tintIcon) unusable.icon = parts.icon;  // a full-colour picture keeps its colours
    unusable.caption = parts.caption;
  }
  // Comes last, so the row counts the finished button; each one added shares the width out again.
  if (auto* row = parent.Get<RowLayout>()) row->Arrange();
  return parts;
}

}  // namespace hub_services::look
