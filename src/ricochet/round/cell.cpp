/*
 * Gives a grid cell its life on the board: it gathers its functions, actions, sprites and
 * particles once at creation, then passes board events on to them. Functions answer balls and
 * invalidation, while actions follow placement, scrolling and state saving. OnUpdate runs down the
 * timers that hide the hit flash and hit particles and drives the punch scale. Cells are reused,
 * so OnEnable and OnInactiveResuable clear what an earlier use left behind.
 */
#include "ricochet/round/cell.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "framework/tween/tweener.h"
#include "ricochet/round/action.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/fader.h"
#include "ricochet/round/function.h"
#include "ricochet/round/motor.h"
#include "ricochet/round/sfx.h"

namespace Ricochet {
namespace {

constexpr float kHitSeconds = 0.15f;  // the flash's length

}  // namespace

void Cell::OnCreate() {
  Entity::OnCreate();
  engine::Object& self = GetObject();
  // Hidden before the actions collect their sprites, so that fades leave the flash alone.
  if (m_hitRenderer) {
    for (auto* tween : m_hitRenderer->GetObject().GetAllInChildren<QIB::Tween::Tweener>(true)) {
      // One shared length keeps the flash's tweens in step with m_hitTimer, which hides the flash
      // when it runs out.
      tween->m_duration = kHitSeconds;
      m_hitTweener.emplace_back(tween);
    }
    m_hitRenderer->GetObject().SetActive(false);
  }
  if (m_hitFx) m_hitFx->GetObject().SetActive(false);
  m_fader = self.Get<Action::Fader>();
  for (auto* function : self.GetAllInChildren<Function::Function>(true)) {
    m_functions.emplace_back(function);
    function->Initialize(*this);
  }
  for (auto* action : self.GetAllInChildren<Action::Action>(true)) {
    m_actions.emplace_back(action);
    action->Initialize(*this);
  }
  for (auto* ps : self.GetAllInChildren<engine::ParticleSystem>(true)) {
    // The hit effect stays out of the list because Alpha stops everything in it, while this effect
    // is run by m_hitFxTime.
    if (m_hitFx.Get() == ps) continue;
    ps->Stop();
    m_psList.emplace_back(ps);
  }
  for (auto* sprite : self.GetAllInChildren<engine::SpriteRenderer>(true))
    m_allSprites.emplace_back(sprite);
  m_motor = self.GetInChildren<Action::Motor>(true);
}

void Cell::OnEnable() {
  Entity::OnEnable();
  // Every tween starts disabled, the flash's included; Activate later starts just the looping
  // ones.
  for (auto* tween : GetObject().GetAllInChildren<QIB::Tween::Tweener>(true))
    tween->SetEnabled(false);
  if (m_hitRenderer) m_hitRenderer->GetObject().SetActive(false);
  m_hitTimer = 0;
  if (m_fader) m_fader->SetEnabled(false);
}

void Cell::AttachTo(BrickPlayBoard& board, bool resetScale, bool attachTransform) {
  Entity::AttachTo(board, resetScale, attachTransform);
}

// The slot is cleared only if it still names this cell, so another cell already placed there keeps
// its claim.
void Cell::OnInactiveResuable() {
  // A returned cell lets go of its slot, so that the level never sees a cell that is no longer on it.
  if (ReferedSlot && ReferedSlot->m_entity.Get() == this) ReferedSlot->m_entity = nullptr;
  ReferedSlot = nullptr;
  StopPunchScaleAnimation();
}

void Cell::SetFieldPosition(std::int32_t x, std::int32_t y) {
  Entity::SetFieldPosition(x, y);
  for (auto& action : m_actions)
    if (action) action->OnDeployed();
}

void Cell::Activate() {
  Entity::Activate();
  // A template's looping tweens (an idle pulse) run while the cell is in play.
  for (auto* tween : GetObject().GetAllInChildren<QIB::Tween::Tweener>(true))
    if (tween->m_loopStyle != QIB::Tween::LoopStyle::Once) tween->PlayForward();
  for (auto& action : m_actions)
    if (action && action.Get() != m_fader.Get()) action->SetEnabled(true);
  // The motor starts last, once the actions are enabled.
  if (m_motor) m_motor->Move();
}

void Cell::Inactivate() {
  for (auto& action : m_actions)
    if (action && action.Get() != m_fader.Get()) action->SetEnabled(false);
  Entity::Inactivate();
}

// The callback argument is ignored; OnScrollDown is what follows the move. A cell that ignores
// scrolling stays where it is and gets that call at once.
void Cell::MoveBy(engine::Vec2 delta, float duration, std::function<void()> /*callback*/) {
  if (m_ignoreScrollDown) {
    OnScrollDown();
    return;
  }
  // The motor pauses so that it and the scroll do not both move the cell; OnScrollDown starts it
  // again.
  if (IsActive && m_motor) m_motor->Stop();
  engine::Ref<Cell> self(this);
  Entity::MoveBy(delta, duration, [self] {
    // The cell may be gone by the time the move ends, hence the checked reference.
    if (Cell* cell = self.Get()) cell->OnScrollDown();
  });
}

void Cell::OnScrollDown() {
  // State is saved before the motor sets off again, so a later ResetoreState works from the
  // settled position. This happens even for cells that ignore scrolling, whose actions are then
  // not told of the scroll.
  StoreCurrentState();
  if (IsActive && m_motor) m_motor->Move();
  if (m_ignoreScrollDown) return;
  for (auto& action : m_actions)
    if (action) action->OnScrollDown();
}

void Cell::StoreCurrentState() {
  for (auto& action : m_actions)
    if (action) action->StoreCurrentState();
}

void Cell::ResetoreState() {
  for (auto& action : m_actions)
    if (action) action->ResetoreState();
}

void Cell::OnDestroyed() {
  // Functions hear of the loss only if the cell was in play, and before the base class handles the
  // destruction.
  if (IsActive)
    for (auto& function : m_functions)
      if (function) function->OnInvalidated();
  Entity::OnDestroyed();
}

// Any alpha above 0, even 0.01, leaves the colliders on; exactly 0 turns them off. The listed
// particles stop whatever the alpha.
void Cell::Alpha(float alpha) {
  if (alpha > 0)
    TurnOnCollider();
  else
    TurnOffCollider();
  for (auto& sprite : m_allSprites)
    if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
  for (auto& ps : m_psList)
    if (ps) ps->Stop();
}

void Cell::OnTrigger(Ball& ball) {
  if (m_hitFx) {
    // Each trigger restarts the effect and its full countdown, unlike ActivateHitFx, which holds
    // back replays that come too soon.
    m_hitFxTime = m_hitFx->Settings().lifetimeMax;
    m_hitFx->GetObject().SetActive(true);
    m_hitFx->Play();
  }
  BrickPlayBoard* board = m_board.Get();
  if (!board) return;
  for (auto& function : m_functions)
    if (function) function->OnTrigger(*board, ball);
}

void Cell::FadeIn(float duration, bool afterActivate) {
  if (!m_fader) return;
  engine::Ref<Cell> self(this);
  m_fader->FadeIn(duration, afterActivate ? std::function<void()>([self] {
                    if (Cell* cell = self.Get()) cell->Activate();
                  })
                                          : std::function<void()>());
}

void Cell::FadeOut(float duration, bool afterDestroy) {
  if (!m_fader) {
    // With no fader the destruction still takes place, just without the delay.
    if (afterDestroy) OnDestroyed();
    return;
  }
  engine::Ref<Cell> self(this);
  m_fader->FadeOut(duration, afterDestroy ? std::function<void()>([self] {
                     if (Cell* cell = self.Get()) cell->OnDestroyed();
                   })
                                          : std::function<void()>());
}

void Cell::ActivateHitFx(bool hit) {
  if (m_hitRenderer && !m_hitTweener.empty()) {
    m_hitRenderer->GetObject().SetActive(true);
    // A hit while the flash still runs does not restart it.
    if (m_hitTimer <= 0.05f) {
      // With a 0.15 s flash, a hit 0.05 s in finds 0.10 left and changes nothing, while one 0.12 s
      // in finds 0.03 left and replays it.
      float longest = 0;
      for (auto& ref : m_hitTweener)
        if (QIB::Tween::Tweener* tween = ref.Get()) {
          tween->PlayForward();  // it rewinds first
          longest = std::max(longest, tween->m_duration);
        }
      if (longest > 0) m_hitTimer = longest;
    }
  }
  if (hit && m_hitFx) {
    float length = m_hitFx->Settings().lifetimeMax;
    // A quarter of the lifetime must pass before a replay: at 0.4 s, hits in the first 0.1 s add
    // no new burst.
    if (m_hitFxTime <= 0.75f * length) {
      m_hitFxTime = length;
      m_hitFx->GetObject().SetActive(true);
      m_hitFx->Play();
    }
  }
  PlaySfx(GetEngine(), m_hitSfx);
}

void Cell::TintEffect(engine::Object& effect) {
  if (!m_renderer) return;
  // Alpha is forced to 1 so that a half-faded cell still gives a solid effect, which then fades
  // out in the same colour.
  engine::Color colour = m_renderer->GetColor().WithAlpha(1);
  for (auto* ps : effect.GetAllInChildren<engine::ParticleSystem>()) {
    ps->Settings().startColour = colour;
    ps->Settings().endColour = colour.WithAlpha(0);
  }
}

void Cell::OnHitFailedLine() {
  if (BrickPlayBoard* board = m_board.Get()) board->ForceFailed();
}

// The duration covers one direction, so a whole punch takes twice as long: 0.1 and 0.1 shrink the
// cell to 0.9 in 0.1 s and bring it back in another 0.1 s. A call during a punch starts over from
// full size.
void Cell::PlayPunchScaleAnimation(float deltaScale, float duration) {
  m_punchScale = deltaScale;
  m_punchDuration = duration;
  m_punchAnmation = true;
  m_punchScaleDown = true;
  m_punchAnimationTime = 0;
}

void Cell::StopPunchScaleAnimation() {
  m_punchAnmation = false;
  m_punchAnimationTime = 0;
  // Full scale is restored here because a punch cut short would leave the renderer shrunk for the
  // cell's next use.
  if (m_renderer) m_renderer->GetTransform().SetLocalScale(1);
}

void Cell::OnUpdate() {
  float dt = GetEngine().GetTime().deltaTime;
  if (m_hitTimer > 0) {
    m_hitTimer = std::max(0.0f, m_hitTimer - dt);
    if (m_hitTimer <= 0 && m_hitRenderer) m_hitRenderer->GetObject().SetActive(false);
  }
  if (m_hitFxTime > 0) {
    m_hitFxTime = std::max(0.0f, m_hitFxTime - dt);
    if (m_hitFxTime <= 0 && m_hitFx) m_hitFx->GetObject().SetActive(false);
  }
  if (!m_punchAnmation) return;
  if (m_punchScaleDown) {
    m_punchAnimationTime += dt;
    if (m_punchAnimationTime >= m_punchDuration) {
      m_punchAnimationTime = m_punchDuration;
      m_punchScaleDown = false;
    }
  } else {
    m_punchAnimationTime -= dt;
    if (m_punchAnimationTime <= 0) {
      m_punchAnimationTime = 0;
      // The flag drops here, but the scale below is still written this frame with t at 0, so the
      // punch ends at exactly 1.
      m_punchAnmation = false;
    }
  }
  // Halfway down a 0.1 s punch t is 0.5, which with a punch scale of 0.1 gives 0.95. A zero
  // duration gives t = 0 instead of a division by zero.
  float t = m_punchDuration > 0 ? m_punchAnimationTime / m_punchDuration : 0;
  // Uniform scales share one direction, so the spherical blend is the linear one.
  if (m_renderer) m_renderer->GetTransform().SetLocalScale(1 - m_punchScale * t);
}

}  // namespace Ricochet
