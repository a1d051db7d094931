/*
 * Runs a numbered block from placing to bursting: GotoTarget sets where it belongs, InvokeUpdate
 * glides it there, and OnContactBegin takes the hits. A contact with a ball gets its score and
 * remaining number from Hit, adds the score to the screen and repaints the block through
 * UpdateNumber. At zero or below the block shows its burst and goes back to the game through
 * Clear(false).
 */
#include "ball_drop/field/block_widget.h"

#include <algorithm>
#include <cmath>

#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/field_rules.h"
#include "ball_drop/field/game_single.h"
#include "engine/animation/tweens.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "platform/log.h"

namespace ball_drop {

engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float maxSpeed, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates e to the power -x. With smoothTime 0.16 and a dt of 1/60, omega is 12.5, x about
  // 0.208 and the factor about 0.81, so a piece at rest covers about 2 % of the gap in its first
  // step.
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  engine::Vec2 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float length = change.Length();
  // A long gap is shortened for the spring: at 2400 and 0.16 the limit is 384, so from farther off
  // it pulls as if the target were 384 away.
  if (length > maxChange) change = change * (maxChange / length);
  engine::Vec2 goal = current - change;
  engine::Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * exp;
  engine::Vec2 out = goal + (change + temp) * exp;
  // Never overshoot the target.
  engine::Vec2 toTarget = target - current, past = out - target;
  // The dot product is positive when out lies beyond the target along the line of travel; snapping
  // back also leaves velocity at zero.
  if (toTarget.x * past.x + toTarget.y * past.y > 0) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

// A double ball on a 1 scores 1 but leaves -1, so callers must test for zero or below; on a 5 it
// scores 2 and leaves 3.
BlockWidget::HitResult BlockWidget::Hit(std::int64_t number, bool doubleBall) {
  if (doubleBall) return {number < 2 ? 1 : 2, number - 2};
  return {1, number - 1};
}

void BlockWidget::OnEnable() {
  float angle = static_cast<float>(GetEngine().GetRandom().Range(-180, 180));
  if (shape) {
    shape->GetTransform().SetLocalRotation(angle);
    shape->GetTransform().SetLocalPosition({});
  }
  // Speed left from an earlier use would otherwise carry into the next glide's first step.
  velocity = {};
  Widget::OnEnable();
}

void BlockWidget::OnDisable() {
  if (shape) engine::KillTweens(*shape);
  Widget::OnDisable();
}

void BlockWidget::GotoTarget(engine::Vec2 colRow, engine::Vec2 pos) {
  mColRow = colRow;
  mPos = pos;
  targetPos = pos;
}

void BlockWidget::UpdateNumber(std::int64_t newNumber) {
  number = newNumber;
  if (mSprite) mSprite->SetColor(BlockColour(number));
  // The label stops at 0 where a double ball has left -1.
  if (labNum) labNum->SetText(NumberLabel(std::max<std::int64_t>(number, 0)));
}

void BlockWidget::PlaySwing(float delayTim) {
  if (!shape) return;
  engine::KillTweens(*shape, engine::Animated::Position);
  shape->GetTransform().SetLocalPosition({});
  engine::TweenShakePosition(*shape, {.strength = {10, 10}, .seconds = 1, .delay = delayTim});
}

void BlockWidget::PlayScale() {
  engine::Object& self = GetObject();
  // The block may be gone when the first tween ends, so the callback holds a Ref it can test, not
  // a bare pointer.
  engine::Ref<engine::Object> ref(self);
  engine::TweenScale(self, engine::TweenSpec<float>{.to = 1.5f, .seconds = 0.24f, .ease = engine::Ease::OutSine})
      .OnComplete([ref] {
        if (ref) engine::TweenScale(*ref, engine::TweenSpec<float>{.to = 1, .seconds = 0.24f});
      });
}

void BlockWidget::Clear(bool isRemove) {
  GetObject().SetActive(false);
  if (isRemove) {
    GetObject().Destroy();
    if (auto* single = dynamic_cast<GameSingle*>(game.Get()))
      std::erase(single->liveBlock, engine::Ref<BlockWidget>(*this));
  } else if (game) {
    game->RecycleBlocks(*this);
  }
}

void GlideToPlace(engine::Transform& piece, engine::Vec2 place, engine::Vec2& velocity, float dt) {
  engine::Vec2 at = piece.LocalPosition();
  if (at.x == place.x && at.y == place.y) return;
  piece.SetLocalPosition(SmoothDamp(at, place, velocity, 0.16f, 2400, dt));
}

void BlockWidget::InvokeUpdate(float tim) {
  if (!game || game->status == Game::PLAYSTATUS::STOP) return;
  GlideToPlace(GetTransform(), targetPos, velocity, tim);
}

void BlockWidget::OnContactBegin(const engine::Contact& contact) {
  // A block already used up ignores further contacts, so a second ball touching it cannot score on
  // it or recycle it again.
  if (number <= 0 || !contact.other || contact.other->Name() != "dot") return;
  auto* single = dynamic_cast<GameSingle*>(game.Get());
  auto* dot = contact.other->Get<DotWidget>();
  if (!single || !dot) return;
  platform::LogDebug("hit happen here");
  engine::Engine& engine = GetEngine();
  hub_services::VibrateOnHit(engine);
  auto* sound = hub_services::SoundManager::_inter();
  if (sound && collideSound) sound->Playsfx(collideSound);
  HitResult hit = Hit(number, dot->isDouble);
  if (dot->isDouble) {
    platform::LogDebug(hit.score == 1 ? "add 1 coin" : "add 2 coin");
    if (sound && collideSound) sound->Playsfx(collideSound);
  }
  if (single->screen) single->screen->AddScore(hit.score);
  UpdateNumber(hit.number);
  // The wait is shared by the blocks of one GameSingle: a hit that plays the effect sets 0.06, and
  // further hits skip it until the value is back at 0 or below.
  if (single->waitNextSound <= 0) {
    if (single->playEffect) single->playEffect(single->collideEffect);
    single->waitNextSound = 0.06f;
  }
  if (number <= 0) {
    engine::Color colour = mSprite ? mSprite->GetColor() : engine::Color::White();
    // Position and colour are taken before Clear(false) gives the block up. The cast needs PSType
    // to number the shapes as BlockType does.
    single->ShowPs(GetTransform().Position(), static_cast<PSWidget::PSType>(mType), colour);
    Clear(false);
  }
}

}  // namespace ball_drop
