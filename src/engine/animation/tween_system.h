#pragma once
#include <memory>
#include <vector>

#include "engine/animation/tween_core.h"
#include "engine/scene/system.h"
#include "engine/support/random.h"

namespace engine {

// Runs the tweens after the routines of each frame. A new tween of a property, or a direct set of it, ends
// the tween that drove it without its completion. Tweens go on while their target is hidden and end
// silently with their target or owner. Add it once to the engine: engine.AddSystem<TweenSystem>().
class TweenSystem final : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;

  // The system of the engine that object lives in; throws when none was added.
  static TweenSystem& Of(const Object& object);

  // Takes a new tween; it first moves at the next animation step, and ends the tweens of its properties.
  Ref<detail::TweenCore> Start(std::unique_ptr<detail::TweenCore> core);
  // Moves a tween into a sequence, out of the list of those run on their own.
  std::unique_ptr<detail::TweenCore> Detach(detail::TweenCore& core);
  // Ends a tween (its outermost sequence) without completion.
  void Kill(detail::TweenCore& core);
  // Ends one part of a sequence whose target is gone; the rest goes on.
  void DropPart(detail::TweenCore& part);
  // Places a tween at its end and runs its completion.
  void Complete(detail::TweenCore& core);
  // Ends every tween that drives this object (or only this property of it); completes them first when asked.
  void KillTweensOf(Object& object, bool complete = false);
  void KillTweensOf(Object& object, Animated property);
  bool IsTweening(const Object& object) const;
  int Count() const;

  // Uniform in [0, 1]: from the engine's random source when it has one, else from a generator of fixed seed,
  // so that runs repeat either way.
  float Random01(const Engine& engine);

  void OnAnimate(Engine& engine, float gameDt, float realDt) override;

  // A tweened property of object was set directly.
  void OnDirectSet(Object& object, Animated property);

 private:
  void MergePending();
  void EndTween(detail::TweenCore& root, bool complete);
  void KillClaimants(const detail::TweenCore& newcomer, bool pendingToo);
  void ReleaseClaims(const detail::TweenCore& core);
  bool Claimed(const Object& object, Animated property) const;
  template <class Visit>
  void ForEachRoot(Visit visit) const;

  std::vector<std::unique_ptr<detail::TweenCore>> m_running;
  std::vector<std::unique_ptr<detail::TweenCore>> m_pending;
  RandomGenerator m_fallback{0x5EED};
};

}  // namespace engine
