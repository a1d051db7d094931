/*
 * Moves a pick-up to its grid cell and applies its effect to the first ball that touches it.
 * GotoTarget only records the cell and target, and InvokeUpdate does the gliding. isActive guards
 * the effect: a touch or PlayGoneScale clears it, and both end in Clear, which hands the prop back
 * to the game.
 */
#include "ball_drop/field/props_widget.h"

#include "ball_drop/field/block_widget.h"
#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/game_single.h"
#include "engine/animation/tweens.h"
#include "engine/physics/contact.h"
#include "engine/scene/engine.h"

namespace ball_drop {

void PropsWidget::OnEnable() {
  // A pick-up acts from the moment it is shown.
  isActive = true;
  velocity = {};
  // PlayGoneScale leaves the scale at 0, so a prop shown again would be invisible without this.
  GetTransform().SetLocalScale(1);
  Widget::OnEnable();
}

void PropsWidget::OnDisable() {
  engine::KillTweens(GetObject());
  Widget::OnDisable();
}

void PropsWidget::GotoTarget(engine::Vec2 colRow, engine::Vec2 pos) {
  mColRow = colRow;
  mPos = pos;
  targetPos = pos;
}

void PropsWidget::UpdateType(PropsType newType) {
  mType = newType;
  for (auto& look : gos)
    if (look) look->SetActive(false);
  if (auto& look = gos[static_cast<size_t>(newType)]) look->SetActive(true);
}

void PropsWidget::PlayGoneScale(float delayTim) {
  engine::KillTweens(GetObject());
  isActive = false;
  // The callback runs later, so it holds a reference it can test instead of a bare this.
  engine::Ref<PropsWidget> self(*this);
  engine::TweenScale(
      GetObject(), engine::TweenSpec<float>{.to = 0, .seconds = 0.48f, .delay = delayTim, .ease = engine::Ease::InBack})
      .OnComplete([self] {
        if (self) self->Clear(false);
      });
}

void PropsWidget::PlayBornScale() {
  engine::Ref<PropsWidget> self(*this);
  engine::TweenScale(GetObject(),
                     engine::TweenSpec<float>{.from = 0.0f, .to = 1, .seconds = 0.36f, .ease = engine::Ease::OutBack})
      .OnComplete([self] {
        if (self) self->isActive = true;
      });
}

// Without isRemove the object is only hidden and passed to RecycleProp, which also takes it out of
// liveProps; the destroying path erases it there itself.
void PropsWidget::Clear(bool isRemove) {
  GetObject().SetActive(false);
  if (isRemove) {
    GetObject().Destroy();
    if (auto* single = dynamic_cast<GameSingle*>(game.Get()))
      std::erase(single->liveProps, engine::Ref<PropsWidget>(*this));
  } else if (game) {
    game->RecycleProp(*this);
  }
}

void PropsWidget::InvokeUpdate(float tim) {
  if (!game || game->status == Game::PLAYSTATUS::STOP) return;
  GlideToPlace(GetTransform(), targetPos, velocity, tim);
}

void PropsWidget::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!isActive || !contact.other || contact.other->Name() != "dot") return;
  auto* dot = contact.other->Get<DotWidget>();
  if (!dot || !game) return;
  Game& field = *game;
  engine::Vec2 textAt = GetTransform().TransformPoint({0, 40});
  // Cleared before the effects run, so a second ball touching the prop can't trigger it again.
  isActive = false;
  if (mType == PropsType::EXTRA_DOT) {
    field.ShowText(textAt, "EXTRA BALL", engine::Color::White(), 260);
    field.ExtarDot(*dot, 1, false);
    if (field.playEffect) field.playEffect("sfx_extraball");
  } else {
    // DoubleSize reports whether the ball grew; if it did not, the ball is split by adding one
    // copy.
    if (dot->DoubleSize()) {
      field.ShowText(textAt, "DOUBLE SIZE", engine::Color::White(), 260);
    } else {
      field.ShowText(textAt, "SPLIT UP", engine::Color::White(), 260);
      field.ExtarDot(*dot, 1, true);
    }
    if (field.playEffect) field.playEffect("sfx_doublesize");
  }
  field.ShowPs(dot->WorldPosition(), PSWidget::PSType::PROPS_TOUCH, engine::Color::White());
  Clear(false);
}

}  // namespace ball_drop
