/*
 * Builds the getter and setter pairs through which tweens read and write an object's place,
 * rotation, scale and size. Each target names the property it claims, and its setter uses a raw
 * call so that a tween's own step does not count as a direct set. The functions hold plain
 * pointers into the object, so they may be called only while it lives.
 */
#include "engine/animation/tween_target.h"

#include <memory>
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// Interface objects keep their layout apart from the transform; tweening the transform alone would be
// undone by the next layout pass.
RectTransform& RectOf(Object& object) {
  // Asking for a layout target gives the object a rect when it has none, and from then on PlaceOf
  // picks the anchored position for it.
  return object.Rect() ? *object.Rect() : object.MakeRect();
}

TweenTarget<float> Axis(TweenTarget<Vec2> target, float Vec2::*axis) {
  // Getter and setter share one copy of the target, as both need its functions.
  auto shared = std::make_shared<TweenTarget<Vec2>>(std::move(target));
  return {shared->object, shared->property, [shared, axis] { return shared->get().*axis; },
          [shared, axis](float value) {
            // Read afresh at each step to keep what others did to the second axis: at (3, 7),
            // setting x to 5 writes (5, 7).
            Vec2 whole = shared->get();
            whole.*axis = value;
            shared->set(whole);
          }};
}

}  // namespace

TweenTarget<Vec2> PositionOf(Object& object) {
  Transform* t = &object.GetTransform();
  return {object, Animated::Position, [t] { return t->Position(); },
          [t](Vec2 world) {
            // The parent is looked up at each write, so the path stays in world units even if the
            // object moves to another parent midway.
            Object* parent = t->GetObject().Parent();
            t->SetLocalPositionRaw(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
          }};
}

TweenTarget<Vec2> LocalPositionOf(Object& object) {
  Transform* t = &object.GetTransform();
  return {object, Animated::Position, [t] { return t->LocalPosition(); },
          [t](Vec2 local) { t->SetLocalPositionRaw(local); }};
}

TweenTarget<Vec2> AnchoredPositionOf(Object& object) {
  RectTransform* rect = &RectOf(object);
  return {object, Animated::Position, [rect] { return rect->AnchoredPosition(); },
          [rect](Vec2 position) { rect->SetAnchoredPositionRaw(position); }};
}

TweenTarget<Vec2> PlaceOf(Object& object) {
  // Chosen once, when the target is made, and without creating a rect.
  return object.Rect() ? AnchoredPositionOf(object) : LocalPositionOf(object);
}

TweenTarget<float> RotationOf(Object& object) {
  Transform* t = &object.GetTransform();
  return {object, Animated::Rotation, [t] { return t->LocalRotation(); },
          [t](float degrees) { t->SetLocalRotationRaw(degrees); }};
}

TweenTarget<Vec2> ScaleOf(Object& object) {
  Transform* t = &object.GetTransform();
  return {object, Animated::Scale, [t] { return t->LocalScale(); }, [t](Vec2 scale) { t->SetLocalScaleRaw(scale); }};
}

TweenTarget<Vec2> SizeDeltaOf(Object& object) {
  RectTransform* rect = &RectOf(object);
  return {object, Animated::Size, [rect] { return rect->SizeDelta(); },
          [rect](Vec2 size) { rect->SetSizeDeltaRaw(size); }};
}

TweenTarget<float> AxisX(TweenTarget<Vec2> target) {
  return Axis(std::move(target), &Vec2::x);
}
TweenTarget<float> AxisY(TweenTarget<Vec2> target) {
  return Axis(std::move(target), &Vec2::y);
}

}  // namespace engine
