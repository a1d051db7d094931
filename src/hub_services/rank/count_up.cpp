#include "hub_services/rank/count_up.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "hub_services/look/number.h"

namespace hub_services {

std::int64_t CountStep(std::int64_t start, std::int64_t target, float t) {
  if (!(t < 1)) return target;
  if (!(t > 0)) return start;
  // The difference of two amounts is exact in a double, and its product with a share under 1 stays between
  // the ends; a float's 24 bits would round a balance of millions and leave digits after the point.
  return start + static_cast<std::int64_t>(std::floor(static_cast<double>(target - start) * static_cast<double>(t)));
}

void CountUp::Show(int value) {
  StopRoutine(m_running);
  m_running = 0;
  score = m_lastStep = value;
  if (text) text->SetText(prefix + look::Number(value));
}

void CountUp::CountTo(int target) {
  StopRoutine(m_running);
  m_running = StartRoutine(Count(score, target));
}

engine::Routine CountUp::Count(int start, int target) {
  float elapsed = 0;
  while (elapsed < duration) {
    score = m_lastStep = static_cast<int>(CountStep(start, target, elapsed / duration));
    if (text) text->SetText(prefix + look::Number(score));
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().deltaTime;
  }
  score = target;
  if (text) text->SetText(prefix + look::Number(target));
  m_running = 0;
}

}  // namespace hub_services
