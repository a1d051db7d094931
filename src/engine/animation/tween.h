#pragma once
#include <functional>

#include "engine/animation/tween_core.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

// A handle on a running tween or sequence. Every call on one that has ended does nothing, so a handle may
// be kept and killed later without care.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<detail::TweenCore> core) : m_core(core) {}

  // Runs when the tween reaches its end (also through Complete), never when it is killed or replaced.
  Tween& OnComplete(std::function<void()> fn);
  // Runs after each step that moved it.
  Tween& OnUpdate(std::function<void()> fn);
  // The tween and its callbacks end, silently, when the owner is destroyed.
  Tween& OwnedBy(Component& owner);

  // Ends it where it is; its completion never runs.
  void Kill();
  // Places it at its end (an endless one at the end of its first pass) and runs its completion.
  void Complete();
  bool IsActive() const;
  // Seconds from its start to its end, delay included; infinity for an endless one.
  double Length() const;

  detail::TweenCore* Core() const;

 private:
  Ref<detail::TweenCore> m_core;
};

}  // namespace engine
