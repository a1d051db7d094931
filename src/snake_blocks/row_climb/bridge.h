#pragma once
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace snake_blocks {

// A row of the row-climb field: child 0 is its marker, whose height is the row's extent, and children 1
// to 5 are its slots at x = -2 to 2. A block row's slots hold numbered blocks; a barrier row's hold walls
// and may carry food or a power pick-up. In a race a block row also gets the computer's waypoint.
class Bridge : public engine::Component {
 public:
  bool isBarrier = false;
  bool isCircle = false;  // a fixed layout of round blocks
  const engine::Template* food = nullptr;
  const engine::Template* guide = nullptr;
  static int amount_of_food;  // pellets left before the next power pick-up
  float height = 1.2f;        // the marker's height, set at creation unless a circle row
  float blockBase = 0.5f;     // a circle row's fixed block height, world units

  // Hides the five slots (the row a snake died in, once it is back).
  void DeactiveAll();
  // Move the nearest waypoint to the lowest-valued slot nearest to column c (-2 to 2): over all slots,
  // from the left edge to c, or from c to the right edge.
  void GetEasy(int c);
  void GetLeft(int c);
  void GetRight(int c);
  // The value each slot shows, 0 for a hidden one.
  std::array<int, 5> SlotValues() const;
  engine::Object& Marker() const { return GetObject().Child(0); }
  engine::Object& SlotAt(int index) const { return GetObject().Child(index); }  // 1 to 5

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SizeSlots();
  void ShowSlots();
  void PlacePickUp();
  void PlaceGuide();
  void MoveGuideTo(int from, int to, int c);
};

}  // namespace snake_blocks
