#pragma once
#include <optional>

#include "engine/animation/ease.h"
#include "engine/support/math.h"

namespace engine {

// How a tween of several passes runs them: each from the start again, or forth and back by turns.
enum class LoopMode { Restart, Yoyo };

// Loops of -1 run until the tween is killed.
constexpr int kForever = -1;

// A tween from a value to another.
template <class T>
struct TweenSpec {
  std::optional<T> from{};  // set at once when given; else the value when the tween starts moving
  T to{};                   // the end value, or the change when relative
  float seconds = 1;        // one pass
  float delay = 0;          // seconds before it starts moving
  Ease ease = kDefaultEase;
  int loops = 1;  // passes; kForever for no end
  LoopMode loop = LoopMode::Restart;
  bool unscaled = false;  // real time: goes on at time scale 0
  bool relative = false;  // to is added to the start value
};

// A kick away from the current value that swings back and settles where it began.
struct PunchSpec {
  Vec2 punch{};  // the first, largest offset
  float seconds = 0.5f;
  int vibrato = 10;      // swings a second
  float elasticity = 1;  // 0: never passes the start; 1: swings back as far as it went out
  float delay = 0;
  bool unscaled = false;
};

// Random jitter around the current value that fades out and ends where it began.
struct ShakeSpec {
  Vec2 strength{1, 1};  // largest offset on each axis (degrees for a rotation: x only)
  float seconds = 1;
  int vibrato = 10;       // changes of direction a second
  float randomness = 90;  // degrees a new direction may stray from the reverse of the last (0 to 180)
  bool fadeOut = true;    // the offsets shrink towards the end
  float delay = 0;
  bool unscaled = false;
};

// Hops from the current position to another.
struct JumpSpec {
  Vec2 to{};        // the landing position
  float power = 1;  // height of each hop; negative dips instead
  int jumps = 1;
  float seconds = 1;
  float delay = 0;
  Ease ease = Ease::Linear;  // of the travel between start and landing
  bool unscaled = false;
};

// Timing of a sequence as a whole; its parts' own time settings are not used.
struct SequenceSpec {
  float delay = 0;
  int loops = 1;
  LoopMode loop = LoopMode::Restart;
  bool unscaled = false;
};

}  // namespace engine
