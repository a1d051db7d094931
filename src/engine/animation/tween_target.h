#pragma once
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Object;

// What a tween drives: a value of an object, read and written through functions. The setter must not end
// the tween itself (use the raw setters); a direct set elsewhere ends it through the object's property hook.
template <class T>
struct TweenTarget {
  Ref<Object> object{};  // the tween ends silently once it is gone
  Animated property = Animated::Value;
  std::function<T()> get{};
  std::function<void(T)> set{};
};

// The transform and layout properties, as targets. Position and rotation are those of the transform;
// Place is the anchored position of an interface object and the local position of any other.
TweenTarget<Vec2> PositionOf(Object& object);       // world units
TweenTarget<Vec2> LocalPositionOf(Object& object);  // parent units
TweenTarget<Vec2> AnchoredPositionOf(Object& object);
TweenTarget<Vec2> PlaceOf(Object& object);
TweenTarget<float> RotationOf(Object& object);  // local degrees, counter-clockwise, not wrapped
TweenTarget<Vec2> ScaleOf(Object& object);      // local
TweenTarget<Vec2> SizeDeltaOf(Object& object);  // interface units
// One axis of a two-axis target; the other axis is left as it is at each step.
TweenTarget<float> AxisX(TweenTarget<Vec2> target);
TweenTarget<float> AxisY(TweenTarget<Vec2> target);

}  // namespace engine
