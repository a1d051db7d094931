#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace hub_services {

// The number a count from start to target shows at the share t (0 to 1) of its way: the whole part of
// start + (target - start) * t, worked out exactly for any whole amount, so that no step shows a float's
// rounding or falls outside the two ends; the target itself from t = 1.
std::int64_t CountStep(std::int64_t start, std::int64_t target, float t);

// A number in a text that counts to a target: each frame it shows the whole part of
// start + (target - start) * t, t the elapsed share of the duration, and at the end the target itself.
class CountUp : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  std::string prefix;     // shown before the number, such as "+"
  float duration = 0.3f;  // seconds of game time
  int score = 0;          // the number shown now

  // Counts from the number shown now; a new count replaces one under way.
  void CountTo(int target);
  // Shows a number at once, ending any count.
  void Show(int value);
  // The number shown in the count's last frame before its end, where an animation that follows it may
  // pick up; the number shown, when no count took a frame.
  int LastStep() const { return m_lastStep; }

 private:
  engine::Routine Count(int start, int target);
  engine::RoutineId m_running = 0;
  int m_lastStep = 0;
};

}  // namespace hub_services
