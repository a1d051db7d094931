#include "hub_services/look/bar.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace hub_services::look {

BarParts Bar(engine::Object& parent, const BarSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  auto& track = root.Add<engine::Image>();
  track.SetSprite("common/bar_track");
  track.SetType(engine::ImageType::Sliced);
  track.SetColor(spec.track);
  track.SetRaycastTarget(false);
  // The fill area is inset so the fill sits inside the groove's rim.
  engine::Object& area = Node(root, "Fill Area", Fill(4));
  engine::Object& fill = Node(area, "Fill", Fill());
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite("common/bar_fill");
  fillImage.SetType(engine::ImageType::Sliced);
  fillImage.SetColor(spec.fill);
  fillImage.SetRaycastTarget(false);
  auto& slider = root.Add<engine::Slider>();
  slider.SetFillRect(&fill);
  slider.SetRange(0, spec.maximum);
  slider.SetValueWithoutNotify(spec.value);
  slider.SetInteractable(false);
  slider.SetTransition(engine::Transition::None);
  return {root, slider};
}

}  // namespace hub_services::look
