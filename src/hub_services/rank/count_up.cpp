#include "hub_services/rank/count_up.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "hub_services/look/number.h"

namespace hub_services {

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
    float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    score = m_lastStep =
        static_cast<int>(std::floor(static_cast<float>(start) + static_cast<float>(target - start) * t));
    if (text) text->SetText(prefix + look::Number(score));
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().deltaTime;
  }
  score = target;
  if (text) text->SetText(prefix + look::Number(target));
  m_running = 0;
}

}  // namespace hub_services
