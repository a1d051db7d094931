#include "hub_services/look/countdown.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/look/label.h"
#include "hub_services/look/type.h"

namespace hub_services::look {
namespace {

engine::Image& Ring(engine::Object& parent, const char* name, engine::Color colour) {
  engine::Object& object = Node(parent, name, Fill());
  auto& image = object.Add<engine::Image>();
  image.SetSprite("common/countdown_ring");
  image.SetPreserveAspect(true);
  image.SetColor(colour);
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

CountdownParts Countdown(engine::Object& parent, const CountdownSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  Ring(root, "Groove", spec.groove);
  engine::Image& ring = Ring(root, "Ring", spec.fill);
  ring.SetType(engine::ImageType::Filled);
  ring.SetFillMethod(engine::FillMethod::Radial360);
  auto& left = root.Add<engine::Slider>();
  left.SetRange(0, 1);
  left.SetValueWithoutNotify(1);
  left.SetFillImage(&ring);
  // It shows the time and takes no touch, so it keeps its own colours rather than a locked control's.
  left.Colours().disabled = left.Colours().normal;
  left.SetInteractable(false);
  left.SetTransition(engine::Transition::None);
  engine::Text* seconds = nullptr;
  if (!spec.seconds.empty()) {
    // Inside the band, so the figure never touches it.
    const float inset = spec.place.size.x * 0.22f;
    seconds = &Label(root, {.name = "Seconds", .text = spec.seconds, .size = type::kScore, .place = Fill(inset)});
  }
  return {root, left, ring, seconds};
}

}  // namespace hub_services::look
