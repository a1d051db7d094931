/*
 * Runs one ball through its three states: piled in the cage, carried towards a target point, or
 * flying. OnEnable resets a ball taken from the pool, InvokeUpdate then moves or steers it each
 * frame, and physics contacts release it from the cage and end its straight flight. That straight
 * flight is marked by zero gravity on a simulated body, with the launch velocity kept in force.
 * Sprites, colours and trail width come from the GameSingle behind game, so game has to be set
 * before the object is enabled for the look to apply.
 */
#include "ball_drop/field/dot_widget.h"

#include <cmath>

#include "ball_drop/field/game_single.h"
#include "ball_drop/field/top_widget.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "platform/log.h"

namespace ball_drop {
namespace {

// Null when there is no game or it is another kind of Game; callers then fall back to defaults or
// skip the skin.
GameSingle* Single(const engine::Ref<Game>& game) {
  return dynamic_cast<GameSingle*>(game.Get());
}

bool Stopped(const engine::Ref<Game>& game) {
  return game && game->status == Game::PLAYSTATUS::STOP;
}

}  // namespace

void DotWidget::SetStatus(DotStatus status) {
  mStatus = status;
  GetObject().SetLayer(status == DotStatus::CAGE ? kCagedLayer : kFlyingLayer);
}

// isDouble is cleared before the calls below because UpdateSize reads it. A reused ball thus
// starts at normal size, simulated, dynamic and under gravity.
void DotWidget::OnEnable() {
  SetStatus(DotStatus::CAGE);
  isDead = false;
  isDouble = false;
  acceptShoot = true;
  speed = 0.1f;
  force = {};
  SwitchShooter(true, false);
  SwitchTrail(false);
  SwitchRigidbody(true, false);
  SetGravity(1);
  UpdateSize();
  Widget::OnEnable();
}

void DotWidget::SwitchShooter(bool needShoot, bool updateOnly) {
  // With updateOnly, needShoot is ignored and the look is redrawn from the current acceptShoot,
  // for example after the skin changes.
  if (!updateOnly) acceptShoot = needShoot;
  GameSingle* single = Single(game);
  if (baseDot && single) {
    if (auto* sprites = GetEngine().GetSystem<engine::SpriteLibrary>())
      baseDot->SetSprite(sprites->Get(acceptShoot ? single->dotStatus0 : single->dotStatus1));
  }
  if (!trail || !single) return;
  if (!single->acceptTrail) {
    trail->SetEnabled(false);
    return;
  }
  engine::Color colour = single->trailColor;
  trail->SetColours(colour.WithAlpha(0.8f), colour.WithAlpha(0));
  UpdateSize();
}

void DotWidget::SwitchRigidbody(bool isDynamic, bool stop) {
  if (!mRigidbody || !collider) return;
  if (stop) {
    mRigidbody->SetEnabled(false);
    collider->SetEnabled(false);
    return;
  }
  collider->SetEnabled(true);
  mRigidbody->SetEnabled(true);
  mRigidbody->SetKind(isDynamic ? engine::physics::BodyKind::Dynamic : engine::physics::BodyKind::Kinematic);
}

bool DotWidget::Simulated() const {
  return mRigidbody && mRigidbody->Enabled();
}

void DotWidget::SwitchTrail(bool needTrail) {
  if (!trail) return;
  GameSingle* single = Single(game);
  bool shown = needTrail && single && single->acceptTrail;
  trail->SetTime(shown ? 0.24f : 0);
  trail->SetEnabled(shown);
  // Drops the recorded points, so a trail shown again does not streak from where the ball was
  // before.
  trail->Clear();
}

void DotWidget::SetGravity(float gravity) {
  if (!mRigidbody) {
    platform::LogDebug("....Rigidbody is null here");
    return;
  }
  mRigidbody->SetGravityScale(gravity);
}

float DotWidget::Gravity() const {
  return mRigidbody ? mRigidbody->GravityScale() : 1;
}

engine::Vec2 DotWidget::Velocity() const {
  return mRigidbody && mRigidbody->Enabled() ? mRigidbody->Velocity() : engine::Vec2{};
}

void DotWidget::Force(engine::Vec2 vec, bool isAdd) {
  engine::Vec2 velocity = isAdd ? vec + Velocity() : vec;
  if (mRigidbody) mRigidbody->SetVelocity(velocity);
  force = velocity;
}

void DotWidget::MvToTarget(engine::Vec2 pos, float newSpeed) {
  targetPos = pos;
  speed = newSpeed;
}

void DotWidget::UpdateSize() {
  GameSingle* single = Single(game);
  float width = single ? single->trailStartWidth : 0.2f;
  // The trail grows with the ball: the default width 0.2 becomes 0.2 x 1.24 = 0.248 at double
  // size.
  float scale = isDouble ? 1.24f : 1.0f;
  GetTransform().SetLocalScale(scale);
  if (trail) trail->SetWidth(width * scale, 0);
}

bool DotWidget::DoubleSize() {
  isDouble = !isDouble;
  UpdateSize();
  return isDouble;
}

void DotWidget::CopyToParams(DotWidget& target, bool) const {
  target.SetStatus(mStatus);
  target.GetObject().SetLayer(GetObject().Layer());
  bool simulated = Simulated();
  bool dynamic = mRigidbody && mRigidbody->Kind() == engine::physics::BodyKind::Dynamic;
  target.SwitchRigidbody(dynamic, !simulated);
  target.SwitchTrail(trail && trail->Enabled());
  target.targetPos = targetPos;
  target.speed = speed;
  target.GetTransform().SetLocalPosition(GetTransform().LocalPosition());
  target.SetGravity(Gravity());
  // Runs after the body is switched on. It also sets the copy's force, which InvokeUpdate writes
  // back into the velocity while gravity is zero.
  target.Force(Velocity(), false);
}

engine::Vec2 DotWidget::WorldPosition() const {
  return GetTransform().Position();
}

void DotWidget::PlaceAt(engine::Vec2 world) {
  GetTransform().SetPosition(world);
}

void DotWidget::Clear(bool isRemove) {
  // Deactivation comes before pooling because Game::Take hands out only inactive objects.
  GetObject().SetActive(false);
  if (isRemove) {
    GetObject().Destroy();
  } else if (game) {
    game->RecycleDot(*this);
  }
}

void DotWidget::InvokeUpdate(float) {
  if (Stopped(game)) return;
  if (mStatus == DotStatus::HOLD) {
    engine::Vec2 at = WorldPosition();
    engine::Vec2 to = targetPos - at;
    float distance = to.Length();
    // Snapping within one step prevents overshoot and a division by zero at the target. At speed
    // 0.1, a distance of 0.25 takes steps of 0.1 and 0.1, then the snap.
    PlaceAt(distance <= speed ? targetPos : at + to * (speed / distance));
  } else if (Gravity() == 0 && Simulated()) {
    // A launched ball flies straight along the aim until its first contact.
    mRigidbody->SetVelocity(force);
  }
  // The limit is in world units. A ball still in the cage is also taken off the top widget's list
  // before it is pooled.
  if (WorldPosition().y < -10) {
    GameSingle* single = Single(game);
    if (game) game->MissDot();
    if (single && single->topWidget && mStatus == DotStatus::CAGE) single->topWidget->RemovePrepare(*this);
    isDead = true;
    Clear(false);
  }
}

void DotWidget::KickIfSlow() {
  engine::Vec2 velocity = Velocity();
  // Compares squares, so the limit is a speed of 2: (1, 1) gives 2 and is kicked, (2, 0) gives 4
  // and is not. The kick adds 2 to 4 on each axis, with either sign.
  if (velocity.x * velocity.x + velocity.y * velocity.y >= 4) return;
  engine::Random& random = GetEngine().GetRandom();
  float x = random.Range(2.0f, 4.0f);
  if (random.Range(0, 2) != 1) x = -x;
  float y = random.Range(2.0f, 4.0f);
  if (random.Range(0, 2) != 1) y = -y;
  Force({x, y}, true);
}

void DotWidget::OnContactBegin(const engine::Contact& contact) {
  if (mStatus == DotStatus::FREE) {
    // Gravity ends the straight flight: InvokeUpdate stops restoring the launch velocity, so the
    // bounce can take effect.
    if (Gravity() == 0) SetGravity(1);
    KickIfSlow();
    return;
  }
  // Only a caged ball leaves the cage through its bottom.
  if (mStatus == DotStatus::CAGE && contact.other && contact.other->Name() == "bottom") {
    if (GameSingle* single = Single(game); single && single->topWidget) single->topWidget->RemovePrepare(*this);
    SetStatus(DotStatus::FREE);
    SwitchTrail(false);
  }
}

void DotWidget::OnContactStay(const engine::Contact&) {
  if (mStatus == DotStatus::FREE) KickIfSlow();
}

}  // namespace ball_drop
