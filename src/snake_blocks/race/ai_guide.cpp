/*
 * Keeps the shared waypoint list in step with the waypoint objects: while the list exists, a new
 * waypoint joins it at the back, and one that is passed or destroyed leaves it.
 */
#include "snake_blocks/race/ai_guide.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace snake_blocks {

std::vector<engine::Ref<AIGuide>> AIGuide::guides;
bool AIGuide::listExists = false;
engine::Vec2 AIGuide::ai_position;

void AIGuide::Reset(bool exists) {
  guides.clear();
  listExists = exists;
  ai_position = {};
}

AIGuide* AIGuide::First() {
  std::erase_if(guides, [](const engine::Ref<AIGuide>& guide) { return !guide; });
  return guides.empty() ? nullptr : guides.front().Get();
}

void AIGuide::OnCreate() {
  if (listExists) guides.emplace_back(this);
}

void AIGuide::OnUpdate() {
  if (GetTransform().Position().y > ai_position.y) return;
  // The entry goes before Destroy, so First cannot hand out a waypoint that has been passed.
  std::erase_if(guides, [this](const engine::Ref<AIGuide>& guide) { return !guide || guide.Get() == this; });
  GetObject().Destroy();
}

void AIGuide::OnDestroy() {
  std::erase_if(guides, [this](const engine::Ref<AIGuide>& guide) { return !guide || guide.Get() == this; });
}

}  // namespace snake_blocks
