/*
 * Animates an element in two phases: a decelerating fling towards a far point, then an
 * accelerating pull to its final place. Initialize must run before effect, since it places the
 * element and measures the distance that scales the fling.
 */
#include "ball_shooter/effects/elastic_spawn_from_side.h"

#include <cmath>

#include "ball_shooter/core/move_towards.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"

namespace ball_shooter {

void ElasticSpawnFromSide::Initialize() {
  setRect(getRect());
  if (!rect()) return;
  rect()->SetAnchoredPosition(startPoint);
  distanceToCover = engine::Distance(startPoint, pointToReachWhenResistanceEqualPower);
}

engine::Routine ElasticSpawnFromSide::effect() {
  engine::RectTransform* r = rect();
  if (!r) co_return;
  // The fling's pull: full power at the start, less as the far point nears. With nothing to cover the
  // fling is already over.
  auto pull = [&] {
    if (distanceToCover == 0) return 0.0f;
    return engine::Distance(r->AnchoredPosition(), pointToReachWhenResistanceEqualPower) * elasticPower /
           distanceToCover;
  };
  float p = pull();
  // With elasticPower 100 the fling ends once the rounded pull is 20 or less, so with about a
  // fifth of the distance left; it never waits to reach the far point.
  while (std::nearbyint(p) > elasticPower / 100 * 20) {
    p = pull();
    r->SetAnchoredPosition(
        MoveTowards(r->AnchoredPosition(), pointToReachWhenResistanceEqualPower, p * DeltaTime() * 25));
    co_await engine::EndOfFrame();
  }
  p = 0;
  for (;;) {
    // p is a step length that keeps growing: at 4000 and 0.02 s frames the steps are 80, 160, then
    // 240 units.
    p += returningPower * DeltaTime();
    r->SetAnchoredPosition(MoveTowards(r->AnchoredPosition(), finalPosition, p));
    const bool arrived = (r->AnchoredPosition() - finalPosition).LengthSquared() < 1e-10f;
    co_await engine::NextFrame();
    if (arrived) co_return;
  }
}

}  // namespace ball_shooter
