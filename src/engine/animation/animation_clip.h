#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/support/math.h"

namespace engine {

class Object;

// A value at a time of a clip, and the ease of the way to the next key.
template <class T>
struct Keyframe {
  float time = 0;  // seconds from the start of the clip
  T value{};
  Ease ease = Ease::Linear;
};

// The value of keys (in order of time) at a time: held before the first key and after the last.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe<T>& a = keys[i - 1];
    const Keyframe<T>& b = keys[i];
    if (time < b.time) return Lerp(a.value, b.value, EaseValue(a.ease, (time - a.time) / (b.time - a.time)));
  }
  return keys.back().value;
}

// One property of one object of the animated tree, placed at any time of the clip.
struct AnimationTrack {
  std::string path{};  // child path below the animated object ("Panel/Title"); empty for the object itself
  std::function<void(Object&, float)> apply{};
};

// A track of any value, written through a setter (colour and alpha of renderers, fill of images...).
template <class T>
AnimationTrack MakeTrack(std::string path, std::function<void(Object&, T)> set, std::vector<Keyframe<T>> keys) {
  return {std::move(path), [set = std::move(set), keys = std::move(keys)](Object& object, float time) {
            set(object, SampleKeys(keys, time));
          }};
}
// The place (anchored position of interface objects, else the local position), local scale and rotation.
AnimationTrack PositionTrack(std::vector<Keyframe<Vec2>> keys, std::string path = {});
AnimationTrack ScaleTrack(std::vector<Keyframe<Vec2>> keys, std::string path = {});
AnimationTrack RotationTrack(std::vector<Keyframe<float>> keys, std::string path = {});

// A call at a time of a clip.
struct AnimationEvent {
  float time = 0;
  std::function<void()> fn{};
};

// A state's animation: keyed tracks and events over a length, played once or looping.
struct AnimationClip {
  std::string name{};
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
  std::vector<AnimationEvent> events{};
};

}  // namespace engine
