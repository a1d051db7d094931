#include "ball_shooter/shooting/balls_container.h"

#include <algorithm>

#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/character.h"
#include "ball_shooter/shooting/shoot_handler.h"

namespace ball_shooter {

int BallsContainer::childCount() const {
  const auto& children = GetObject().Children();
  return static_cast<int>(
      std::count_if(children.begin(), children.end(), [](const auto& child) { return !child->IsDestroying(); }));
}

void BallsContainer::Reset() {
  for (auto& child : GetObject().Children())
    child->Destroy();
}

void BallsContainer::OnUpdate() {
  if (childCount() > 0) return;
  if (BottomBound* bottom = BottomBound::instance()) bottom->firstBallReturnedToPointer = false;
  // Balls that all came back while the volley was still firing leave no first ball to show the
  // launcher's again.
  ShootHandler* shooter = ShootHandler::instance();
  if (shooter && !shooter->isShooting)
    if (Character* character = Character::instance()) character->ShowBallSprite();
}

}  // namespace ball_shooter
