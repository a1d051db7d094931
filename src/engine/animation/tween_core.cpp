/*
 * Places a tween or sequence at a given time. Goto turns the time into a pass and a position
 * within it, then applies the track or drives the parts, whose children go through Goto in turn,
 * so sequences nest. lastPass and the flags of each part record what the current pass has done,
 * and ResetPass clears them when another pass begins.
 */
#include "engine/animation/tween_core.h"

#include <cmath>
#include <limits>

#include "engine/animation/tween_system.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine::detail {

TweenCore::TweenCore(TweenSystem& tweens, Object& object, Timing timing)
    : system(tweens),
      target(object),
      delay(timing.delay < 0 ? 0 : timing.delay),
      seconds(timing.seconds < 0 ? 0 : timing.seconds),
      loops(timing.loops == 0 ? 1 : timing.loops),
      loop(timing.loop),
      unscaled(timing.unscaled) {}

double TweenCore::PassLength() const {
  return track ? seconds : sequenceLength;
}

double TweenCore::Length() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 with three passes of 2 seconds gives 6.5.
  return delay + PassLength() * (loops < 0 ? 1 : loops);
}

bool TweenCore::Alive() const {
  return target.IsAlive() && (!owned || owner.IsAlive());
}

TweenCore& TweenCore::Root() {
  TweenCore* core = this;
  while (core->parent)
    core = core->parent;
  return *core;
}

bool TweenCore::Claims(const Object& object, Animated which, bool all) const {
  if (dead) return false;
  if (claims && target.Get() == &object && (all || property == which)) return true;
  for (const Part& part : parts)
    if (part.tween && part.tween->Claims(object, which, all)) return true;
  return false;
}

void TweenCore::CollectClaims(std::vector<std::pair<Ref<Object>, Animated>>& out) const {
  if (claims) out.emplace_back(target, property);
  for (const Part& part : parts)
    if (part.tween && !part.tween->dead) part.tween->CollectClaims(out);
}

void TweenCore::RunCallback(const std::function<void()>& fn) {
  if (!fn || !Alive()) return;
  target->GetEngine().Guard("tween callback", fn);
}

void TweenCore::Goto(double time) {
  if (time < delay) return;
  double pass = PassLength();
  long last = Endless() ? std::numeric_limits<long>::max() : (loops < 0 ? 0 : loops - 1);
  // The defaults mean the end of the last pass; they stand when a pass has no length or the time
  // is beyond the end.
  long index = last;
  double local = pass;
  if (pass > 0) {
    // With delay 1, pass 2 and three loops, time 6 gives floor(5 / 2) = 2, so index 2 and local 1.
    // At time 7 the quotient is 3, above last, and the defaults hold.
    double passes = std::floor((time - delay) / pass);
    if (passes <= static_cast<double>(last)) {
      index = static_cast<long>(passes);
      local = (time - delay) - static_cast<double>(index) * pass;
    }
  }
  if (index != lastPass) {
    // A frame that crosses the end of a pass first finishes it, so no part or callback of it is skipped.
    if (lastPass >= 0 && index > lastPass && !parts.empty()) {
      bool back = loop == LoopMode::Yoyo && lastPass % 2 == 1;
      DriveParts(back, back ? 0 : pass);
    }
    ResetPass();
    lastPass = index;
  }
  bool backward = loop == LoopMode::Yoyo && index % 2 == 1;
  double position = backward ? pass - local : local;
  if (track) {
    // The start value is read once, after the delay; begun outlives ResetPass, so later passes
    // reuse it.
    if (!begun) {
      track->Begin(system, target->GetEngine());
      begun = true;
    }
    // A pass without length has nothing to divide by, so the value jumps to the end, or to the
    // start when running back.
    track->Apply(pass > 0 ? static_cast<float>(position / pass) : (backward ? 0.0f : 1.0f));
  } else {
    DriveParts(backward, position);
  }
  RunCallback(onUpdate);
}

void TweenCore::ResetPass() {
  for (Part& part : parts) {
    part.settledEnd = part.settledStart = part.fired = false;
    if (part.tween) {
      part.tween->lastPass = -1;
      // Cleared so that the child's completion can run again in the next pass of the sequence.
      part.tween->reachedEnd = false;
      part.tween->ResetPass();
    }
  }
}

void TweenCore::DriveParts(bool backward, double position) {
  // Later parts win going forward and earlier ones going back, so chained parts of one property hand over.
  if (!backward) {
    // A callback run by one part may kill this sequence, so dead is tested before each next part.
    for (size_t i = 0; i < parts.size() && !dead; ++i)
      DrivePart(parts[i], false, position);
  } else {
    for (size_t i = parts.size(); i-- > 0 && !dead;)
      DrivePart(parts[i], true, position);
  }
}

void TweenCore::DrivePart(Part& part, bool backward, double position) {
  if (part.callback) {
    // Callbacks fire once in a forward pass and not at all in a backward one.
    if (!backward && position >= part.start && !part.fired) {
      part.fired = true;
      RunCallback(part.callback);
    }
    return;
  }
  TweenCore* child = part.tween.get();
  if (!child || child->dead) return;
  if (!child->Alive()) {
    system.DropPart(*child);
    return;
  }
  double length = child->Length();
  double at = position - part.start;
  if (!backward) {
    // A part that has not started or has settled is left alone, so it does not overwrite another
    // part of the same property. With start 1 and length 2, position 3.5 gives 2.5, cut to 2: the
    // part settles, and later calls in this pass return here.
    if (at < 0 || (part.settledEnd && at >= length)) return;
    if (at > length) at = length;
    child->Goto(at);
    part.settledEnd = at >= length;
    if (part.settledEnd && !child->reachedEnd) {
      child->reachedEnd = true;
      child->RunCallback(child->onComplete);
    }
  } else {
    // The mirror case: going back, a part waits until the position falls inside it, and is placed
    // at its start once.
    if (at >= length || (part.settledStart && at <= 0)) return;
    if (at < 0) at = 0;
    child->Goto(at);
    part.settledStart = at <= 0;
  }
}

}  // namespace engine::detail
