/*
 * Forwards handle calls to the core behind them while Core() finds it running; Kill and Complete
 * go on to the tween system.
 */
#include "engine/animation/tween.h"

#include <utility>

#include "engine/animation/tween_system.h"
#include "engine/scene/component.h"

namespace engine {

detail::TweenCore* Tween::Core() const {
  detail::TweenCore* core = m_core.Get();
  // The root is tested too, so a handle on a part goes inactive when the outermost sequence is
  // dead.
  return core && !core->dead && !core->Root().dead ? core : nullptr;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* core = Core()) core->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto* core = Core()) core->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OwnedBy(Component& owner) {
  if (auto* core = Core()) {
    core->owner = Ref<Component>(owner);
    // The flag tells an owner that is gone from one that was never set, which the reference alone
    // cannot.
    core->owned = true;
  }
  return *this;
}

void Tween::Kill() {
  if (auto* core = Core()) core->system.Kill(*core);
}

void Tween::Complete() {
  if (auto* core = Core()) core->system.Complete(*core);
}

bool Tween::IsActive() const {
  return Core() != nullptr;
}

double Tween::Length() const {
  auto* core = Core();
  return core ? core->Length() : 0;
}

}  // namespace engine
