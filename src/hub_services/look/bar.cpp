#include "hub_services/look/bar.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/slider.h"

namespace hub_services::look {

BarParts Bar(engine::Object& parent, const BarSpec& spec) {
  engine::Object& root = Node(parent, spec.name, spec.place);
  SlicedGround(root, "common/bar_track", spec.track, false);
  // The fill area is inset so the fill sits inside the groove's rim.
  engine::Object& area = Node(root, "Fill Area", Fill(4));
  engine::Object& fill = Node(area, "Fill", Fill());
  SlicedGround(fill, "common/bar_fill", spec.fill, false);
  auto& slider = root.Add<engine::Slider>();
  slider.SetFillRect(&fill);
  slider.SetRange(0, spec.maximum);
  slider.SetValueWithoutNotify(spec.value);
  // A bar shows a value and takes no touch, so it is drawn in its own colours, not dimmed as a locked control.
  slider.Colours().disabled = slider.Colours().normal;
  slider.SetInteractable(false);
  slider.SetTransition(engine::Transition::None);
  return {root, slider};
}

}  // namespace hub_services::look
