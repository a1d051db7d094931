#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace ball_drop {

// Centres a caption and the value beside it as one group, whatever their widths: the caption is set flush
// right against its pivot, the value flush left after the gap. With no value yet the caption stands alone in
// the middle, rather than off to one side of an empty place.
class CentredPair : public engine::Component {
 public:
  engine::Ref<engine::Text> caption, value;
  float gap = 16;  // units between the two

  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace ball_drop
