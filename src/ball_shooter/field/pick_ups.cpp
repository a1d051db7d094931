/*
 * Applies what a pick-up does when a ball enters its trigger. PickUp filters the contact and hands
 * the ball's root object to Take, which each kind overrides. The extra ball and the coin set
 * m_taken and remove their cell at once. The lasers and the bouncer leave m_taken clear, so they
 * act on every ball that enters, and only flag their cell for Row::StartMoveDown to destroy.
 */
#include "ball_shooter/field/pick_ups.h"

#include <cmath>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/core/sound.h"
#include "ball_shooter/core/tags.h"
#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/laser_effect.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace ball_shooter {
namespace {

void PopUp(engine::Component& at, const char* name) {
  if (Prefabs* prefabs = Prefabs::instance()) {
    engine::Object& popUp = prefabs->Instantiate(name);
    popUp.GetTransform().SetPosition(at.GetTransform().Position());
  }
}

void Flag(RowObject* cell) {
  if (cell) cell->hasToBeDestroyedAtNextRowMoveDown = true;
}

void HitBricks(Row& row) {
  // Walks a copy, so a cell leaving the row's list during the hits cannot upset the loop.
  std::vector<engine::Ref<RowObject>> cells = row.rowObjects;
  for (engine::Ref<RowObject>& cell : cells)
    if (cell && cell->brickComponent) cell->brickComponent->TakeDamage();
}

}  // namespace

void PickUp::OnCreate() {
  rowObject = GetObject().Get<RowObject>();
}

void PickUp::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!contact.otherCollider || !IsBall(*contact.otherCollider) || m_taken) return;
  // The collider sits on a child of the ball, so the parent is passed on: BounceBonus looks for
  // the Ball component there.
  Take(*contact.otherCollider->GetObject().Parent());
}

void PlusBonus::Take(engine::Object&) {
  m_taken = true;
  if (ShootHandler* shooter = ShootHandler::instance()) shooter->ammos += 1;
  // The pop-up takes its position from this pick-up, so it is placed before the cell is destroyed.
  PopUp(*this, "BallPlus1");
  sound::PlayPlusOneAudio(GetEngine());
  if (rowObject) rowObject->DestroySelf();
}

void Coin::Take(engine::Object&) {
  m_taken = true;
  if (ScoreHandler* scores = ScoreHandler::instance()) scores->increaseSpecialPoints(1);
  PopUp(*this, "CoinPlus1");
  sound::PlayCoinAudio(GetEngine());
  if (rowObject) rowObject->DestroySelf();
}

void HorizontalBonus::Take(engine::Object&) {
  // Without a row no brick is hit, but the beam, the flag and the sound still follow.
  if (Row* row = rowObject ? rowObject->EnclosingRow() : nullptr) HitBricks(*row);
  if (laserEffect) laserEffect->TriggerLaserEffect();
  Flag(rowObject.Get());
  sound::PlayLaserAudio(GetEngine());
}

void VerticalBonus::Take(engine::Object&) {
  // The column is matched by world x, not by an index: bricks within 1e-4 units of this x are hit,
  // which absorbs rounding.
  const float x = GetTransform().Position().x;
  if (RowsManager* manager = RowsManager::instance()) {
    std::vector<engine::Ref<Row>> rows = manager->rows;
    for (engine::Ref<Row>& row : rows) {
      if (!row) continue;
      std::vector<engine::Ref<RowObject>> cells = row->rowObjects;
      for (engine::Ref<RowObject>& cell : cells)
        if (cell && cell->brickComponent && std::abs(cell->GetTransform().Position().x - x) < 1e-4f)
          cell->brickComponent->TakeDamage();
    }
  }
  if (laserEffect) laserEffect->TriggerLaserEffect();
  Flag(rowObject.Get());
  sound::PlayLaserAudio(GetEngine());
}

// For f = 3, draw 0 gives (0, 3), draw 1 gives (2, 2) and draw 3 gives (-3, -0.3). The sideways
// draws tilt slightly down, so the ball does not leave exactly level. Any k outside 0..3 goes
// right.
engine::Vec2 BouncerForce(int k, float f) {
  const engine::Vec2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
  switch (k) {
    case 0:
      return up * f;
    case 1:
      return (up + right) * f / 1.5f;
    case 2:
      return (up + left) * f / 1.5f;
    case 3:
      return (left + down * 0.1f) * f;
    default:
      return (right + down * 0.1f) * f;
  }
}

void BounceBonus::Take(engine::Object& ball) {
  if (Ball* shot = ball.Get<Ball>(); shot && shot->rigidBody) {
    // The old motion is cleared first, or it would mix with the force and bend the drawn
    // direction.
    shot->rigidBody->SetVelocity({});
    shot->AddForce(BouncerForce(GetEngine().GetRandom().Range(0, 5), shot->velocity));
  }
  Flag(rowObject.Get());
  sound::PlayBounceAudio(GetEngine());
}

}  // namespace ball_shooter
