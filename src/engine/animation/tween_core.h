#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween_settings.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Object;
class Component;
class TweenSystem;
class Engine;

namespace detail {

// One value driven through a pass: it takes its start when it first moves and can then be placed at any
// point of the pass.
class Track {
 public:
  virtual ~Track() = default;
  // Called when the tween is made: sets an explicit start value at once.
  virtual void Prime() {}
  // Called when the tween first moves: reads the start value.
  virtual void Begin(TweenSystem& system, const Engine& engine) = 0;
  // Places the value at linear progress 0..1 of the pass.
  virtual void Apply(float progress) = 0;
};

// The timing of a tween or sequence: a delay, then passes of one length.
struct Timing {
  float delay = 0;
  float seconds = 0;
  int loops = 1;
  LoopMode loop = LoopMode::Restart;
  bool unscaled = false;
};

// A running tween: a single track, or a sequence of timed parts. The system owns the outermost ones; a
// sequence owns its parts.
class TweenCore : public Tracked {
 public:
  struct Part {
    double start = 0;
    std::unique_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    bool settledEnd = false;    // placed at its end in this pass
    bool settledStart = false;  // placed at its start while running back
    bool fired = false;
  };

  TweenCore(TweenSystem& tweens, Object& object, Timing timing);

  // Seconds of one pass; of the whole, delay included (a part counts an endless tween as one pass).
  double PassLength() const;
  double Length() const;
  bool Endless() const { return loops < 0 && !parent && PassLength() > 0; }
  // Places everything at time seconds since the start, running crossed callbacks.
  void Goto(double time);
  // Target (and owner, when it has one) still exist.
  bool Alive() const;
  TweenCore& Root();
  // Drives the property of this object (any property when all is set), itself or through a live part.
  bool Claims(const Object& object, Animated which, bool all = false) const;
  void CollectClaims(std::vector<std::pair<Ref<Object>, Animated>>& out) const;
  // Runs a callback of this tween, unless its owner is gone.
  void RunCallback(const std::function<void()>& fn);

  TweenSystem& system;
  TweenCore* parent = nullptr;
  Ref<Object> target;
  Animated property = Animated::Value;
  bool claims = false;  // a track drives the target's property
  Ref<Component> owner;
  bool owned = false;
  std::unique_ptr<Track> track;
  std::vector<Part> parts;
  double sequenceLength = 0;
  double lastAppendStart = 0;
  float delay;
  float seconds;
  int loops;
  LoopMode loop;
  bool unscaled;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  double elapsed = 0;
  long lastPass = -1;
  bool begun = false;
  bool dead = false;
  bool pending = true;
  bool reachedEnd = false;

 private:
  void DriveParts(bool backward, double position);
  void DrivePart(Part& part, bool backward, double position);
  void ResetPass();
};

}  // namespace detail
}  // namespace engine
