#pragma once
#include <vector>

#include "ball_drop/field/widget.h"

namespace engine {
struct Contact;
}

namespace ball_drop {

class DotWidget;
class TopWidget;

// The floor: it catches landed balls and walks them along two lanes back up to the chute.
class BottomWidget : public Widget {
 public:
  float bottomOffset = 100;  // field units above the field's bottom
  int dotsCount = 0;
  engine::Ref<engine::Object> dotsLeftParent, dotsRightParent;  // lane markers "dot0".."dotN-1"
  engine::Ref<TopWidget> topWidget;
  std::vector<engine::Vec2> dotsLeftList, dotsRightList;  // world units, each ending at the chute
  std::vector<engine::Ref<DotWidget>> dotsLeftBackList, dotsRightBackList;
  float laneSpeed = 0.2f;  // world units a frame

  // Reads the lane markers again: set-up has moved the floor and the emitter.
  void CollectLanes();
  bool Walking(const DotWidget& dot) const;
  int WalkingCount() const { return static_cast<int>(dotsLeftBackList.size() + dotsRightBackList.size()); }

  void Clear(bool isRemove) override;
  void InvokeUpdate(float tim) override;
  void OnEnable() override;
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  void UpdateBack(std::vector<engine::Ref<DotWidget>>& lane, const std::vector<engine::Vec2>& points, float side);
};

}  // namespace ball_drop
