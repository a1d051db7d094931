/*
 * Builds a timeline from tweens and callbacks. The calls that add a part choose its start and go
 * through Place, which takes the child over from the tween system and keeps the parts sorted,
 * while AppendInterval just lengthens the timeline.
 */
#include "engine/animation/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween_system.h"
#include "engine/scene/object.h"

namespace engine {

void Sequence::Place(double at, Tween tween, std::function<void()> callback) {
  detail::TweenCore* sequence = Core();
  if (!sequence) return;
  detail::TweenCore::Part part;
  part.start = at < 0 ? 0 : at;
  part.callback = std::move(callback);
  double end = part.start;
  if (detail::TweenCore* child = tween.Core()) {
    // Only a tween that runs on its own can join, and never the sequence itself or one that holds it.
    if (child->parent || &sequence->Root() == child) return;
    part.tween = sequence->system.Detach(*child);
    if (!part.tween) return;
    // The parent must be set before Length() is read: a child is not Endless(), so a kForever
    // tween counts as one pass instead of making the sequence infinitely long.
    child->parent = sequence;
    child->pending = false;
    child->elapsed = 0;
    end += child->Length();
  } else if (!part.callback) {
    return;
  }
  sequence->sequenceLength = std::max(sequence->sequenceLength, end);
  // Parts stay in order of start, so that a later part of a property wins over an earlier one.
  auto after = std::upper_bound(sequence->parts.begin(), sequence->parts.end(), part.start,
                                [](double start, const detail::TweenCore::Part& p) { return start < p.start; });
  // upper_bound puts a part behind those with an equal start, so ties keep the order in which they
  // were added.
  sequence->parts.insert(after, std::move(part));
}

Sequence& Sequence::Append(Tween tween) {
  if (detail::TweenCore* sequence = Core()) {
    // Noted before Place extends the length. After appending tweens of 1 and 2 seconds it is 1, so
    // Join starts its tween at 1, not 3.
    sequence->lastAppendStart = sequence->sequenceLength;
    Place(sequence->sequenceLength, tween, {});
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (detail::TweenCore* sequence = Core()) Place(sequence->lastAppendStart, tween, {});
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Place(at, tween, {});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (detail::TweenCore* sequence = Core()) sequence->sequenceLength += seconds > 0 ? seconds : 0;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (detail::TweenCore* sequence = Core()) Place(sequence->sequenceLength, {}, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  Place(at, {}, std::move(fn));
  return *this;
}

Sequence TweenSequence(Object& target, const SequenceSpec& spec) {
  TweenSystem& system = TweenSystem::Of(target);
  // Seconds stay 0 because a core without a track takes its pass length from sequenceLength.
  detail::Timing timing{spec.delay, 0, spec.loops, spec.loop, spec.unscaled};
  return Sequence(system.Start(std::make_unique<detail::TweenCore>(system, target, timing)));
}

}  // namespace engine
