#pragma once
#include <functional>

#include "engine/animation/tween.h"
#include "engine/animation/tween_settings.h"

namespace engine {

class Object;

// Tweens and calls placed on one timeline, run, replaced and killed as one tween. A tween put in a sequence
// stops running on its own; the sequence's timing (delay, loops, time) governs it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Ref<detail::TweenCore> core) : Tween(core) {}

  // After everything placed so far.
  Sequence& Append(Tween tween);
  // At the same time as the last one appended.
  Sequence& Join(Tween tween);
  // At seconds from the start of the sequence.
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  void Place(double at, Tween tween, std::function<void()> callback);
};

// An empty sequence that ends with target, the object it belongs to.
Sequence TweenSequence(Object& target, const SequenceSpec& spec = {});

}  // namespace engine
