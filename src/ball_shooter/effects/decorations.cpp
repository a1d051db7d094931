#include "ball_shooter/effects/decorations.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/random.h"

namespace ball_shooter {
namespace {

engine::Vec2 PlaceOf(const engine::Object& object) {
  return object.Rect() ? object.Rect()->AnchoredPosition() : object.GetTransform().LocalPosition();
}

void Place(engine::Object& object, engine::Vec2 at) {
  if (object.Rect())
    object.Rect()->SetAnchoredPosition(at);
  else
    object.GetTransform().SetLocalPosition(at);
}

}  // namespace

float BouncingEffect::PositionFor(float v) const {
  return startPos + (endPos - startPos) * engine::Clamp01(v);
}

void BouncingEffect::OnStart() {
  returningOffset = bouncingOffset - 0.3f;
  Place(GetObject(), {PlaceOf(GetObject()).x, startPos});
  StartRoutine(Bounce());
}

engine::Routine BouncingEffect::Bounce() {
  float speed = bouncingOffset;
  bool rebound = false;
  for (;;) {
    co_await engine::EndOfFrame();
    const float dt = GetEngine().GetTime().deltaTime;
    // Value first, then speed: at 30 frames a second the fall peaks just above 0.91.
    bounceValue += dt * speed;
    if (!rebound) {
      speed -= dt * bouncingOffset;
      if (bounceValue > 0.91f) rebound = true;
    } else {
      speed -= dt * returningOffset;
      if (bounceValue < targetReachPoint) co_return;
    }
    Place(GetObject(), {PlaceOf(GetObject()).x, PositionFor(bounceValue)});
  }
}

void IntermittentVisibility::OnEnable() {
  StartRoutine(Blink());
}

engine::Routine IntermittentVisibility::Blink() {
  for (;;) {
    co_await engine::Seconds(visibleDuration);
    alpha.Set(0);
    co_await engine::Seconds(hiddenDuration);
    alpha.Set(originalAlpha);
  }
}

void ShakingEffect::OnEnable() {
  originalPosition = PlaceOf(GetObject());
  StartRoutine(Shake());
}

engine::Routine ShakingEffect::Shake() {
  engine::Random& random = GetEngine().GetRandom();
  for (;;) {
    // A point inside the unit ball, seen from the front.
    engine::Vec2 jitter;
    float z = 0;
    do {
      jitter = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
      z = random.Range(-1.0f, 1.0f);
    } while (jitter.LengthSquared() + z * z > 1);
    Place(GetObject(), originalPosition + jitter * shakingPower);
    co_await engine::Seconds(shakingVelocity);
  }
}

namespace {

using Quaternion = std::array<float, 4>;

Quaternion Times(const Quaternion& a, const Quaternion& b) {
  return {a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3], a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2],
          a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1], a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0]};
}

// A turn about one of the object's own axes (0 x, 1 y, 2 z), in degrees.
Quaternion About(int axis, float degrees) {
  const float half = degrees * engine::kDegToRad / 2;
  Quaternion q{std::cos(half), 0, 0, 0};
  q[static_cast<size_t>(axis) + 1] = std::sin(half);
  return q;
}

}  // namespace

void RotateFlareHolder::OnUpdate() {
  const float dt = GetEngine().GetTime().deltaTime;
  orientation = Times(orientation, About(1, -60 * dt));
  orientation = Times(orientation, About(0, -30 * dt));
  orientation = Times(orientation, About(2, -12 * dt));
  // Kept a unit quaternion, so the frames' rounding never grows or shrinks the flare.
  const float length = std::sqrt(orientation[0] * orientation[0] + orientation[1] * orientation[1] +
                                 orientation[2] * orientation[2] + orientation[3] * orientation[3]);
  for (float& part : orientation)
    part /= length;
  const Cast cast = CastOf(orientation);
  GetTransform().SetLocalRotation(cast.degrees);
  GetTransform().SetLocalScale(cast.scale);
}

// The screen sees the upper left 2 x 2 of the turn's matrix. Written as a turn, a scale along the screen's
// axes and a second turn, it is drawn as the first two: the renderer draws no skew, and on a round flare the
// second turn only spins the picture within its own outline.
RotateFlareHolder::Cast RotateFlareHolder::CastOf(const Quaternion& q) {
  const float w = q[0], x = q[1], y = q[2], z = q[3];
  const float a = 1 - 2 * (y * y + z * z), b = 2 * (x * y - w * z);
  const float c = 2 * (x * y + w * z), d = 1 - 2 * (x * x + z * z);
  const float e = (a + d) / 2, f = (a - d) / 2, g = (c + b) / 2, h = (c - b) / 2;
  const float major = std::hypot(e, h), minor = std::hypot(f, g);
  const float first = std::atan2(g, f), second = std::atan2(h, e);
  return {(second + first) / 2 * engine::kRadToDeg, {major + minor, major - minor}};
}

}  // namespace ball_shooter
