/*
 * Moves a field piece while remembering where it was put, and ties its place on the bus to being
 * enabled.
 */
#include "ball_drop/field/widget.h"

#include "ball_drop/field/game.h"

namespace ball_drop {

void Widget::UpdatePosition(engine::Vec2 position) {
  mPos = position;
  GetTransform().SetLocalPosition(position);
}

void Widget::OnEnable() {
  if (game) game->JoinBus(*this);
}

void Widget::OnDisable() {
  if (game) game->LeaveBus(*this);
}

}  // namespace ball_drop
