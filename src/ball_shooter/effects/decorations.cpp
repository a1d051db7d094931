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

void RotateFlareHolder::OnUpdate() {
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() - 12.0f * GetEngine().GetTime().deltaTime);
}

}  // namespace ball_shooter
