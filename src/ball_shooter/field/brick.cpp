/*
 * Runs a brick from its first frame to its break. OnStart takes the turn number as its life, and
 * each ball contact goes through TakeDamage, which shrinks, renumbers and flashes the brick or, at
 * zero, scores and starts Break. Colours blend between the two ends held by ColorsManager, by the
 * brick's life and the current score.
 */
#include "ball_shooter/field/brick.h"

#include <string>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/core/sound.h"
#include "ball_shooter/core/tags.h"
#include "ball_shooter/field/brick_rules.h"
#include "ball_shooter/field/colors_manager.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/score_handler.h"
#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace ball_shooter {
namespace {
// The turn number is the score, or 0 when there is no ScoreHandler.
int Turn() {
  ScoreHandler* scores = ScoreHandler::instance();
  return scores ? scores->score : 0;
}
}  // namespace

void Brick::OnStart() {
  rowObject = GetObject().Get<RowObject>();
  life = _totallife = Turn();
  if (lifeText) lifeText->SetText(std::to_string(life));
  ShowFullColours();
  // Kept before any hit shrinks the brick, since later scales are shares of the full size.
  _scalex = GetTransform().LocalScale().x;
  setHalfBrickRotation();
}

// A quarter-turn at random, so half bricks slope every way; the number stays upright whichever way it fell.
void Brick::setHalfBrickRotation() {
  GetTransform().SetLocalRotation(90.0f * static_cast<float>(GetEngine().GetRandom().Range(0, 4)));
  if (lifeText) lifeText->GetTransform().SetRotation(0);
}

void Brick::OnContactBegin(const engine::Contact& contact) {
  if (!contact.otherCollider || !IsBall(*contact.otherCollider)) return;
  TakeDamage();
  sound::PlayBrickHitAudio(GetEngine());
}

void Brick::TakeDamage() {
  // A spent brick stays in the scene until Break ends; without this, another hit would score and
  // break it twice.
  if (life <= 0) return;
  life -= 1;
  if (life <= 0) {
    if (ScoreHandler* scores = ScoreHandler::instance()) scores->increasenewScore(1);
    StartRoutine(Break());
    return;
  }
  // With a full scale of 0.5 and a total of 10, life 9 gives 0.45; life 5 would give 0.25, which
  // is not above 0.3, so the brick keeps the size it had.
  const float scale = BrickScaleAfterHit(life, _totallife, _scalex, GetTransform().LocalScale().x);
  GetTransform().SetLocalScale(scale);
  if (lifeText) lifeText->SetText(std::to_string(life));
  // Ends a flash still running, so that two of them do not compete for the sprite's colour.
  StopRoutine(m_flash);
  m_flash = StartRoutine(HitFlash());
}

engine::Color Brick::SpriteColour() const {
  ColorsManager* colours = ColorsManager::instance();
  if (!colours) return engine::Color::White();
  // Life 5 on turn 10 gives 0.5 - 0.1 = 0.4 of the way from the spent colour to the full one.
  return engine::Lerp(colours->brickColorOnMinLife, colours->brickColorOnMaxLife, BrickColourFraction(life, Turn()));
}

engine::Color Brick::TextColour() const {
  ColorsManager* colours = ColorsManager::instance();
  if (!colours) return engine::Color::Black();
  return engine::Lerp(colours->brickTextColorOnMinLife, colours->brickTextColorOnMaxLife,
                      BrickColourFraction(life, Turn()));
}

// A new brick is at full strength whatever the turn: the blend by the turn comes with the next turn.
void Brick::ShowFullColours() {
  ColorsManager* colours = ColorsManager::instance();
  if (!colours) return;
  if (spriteRenderer) spriteRenderer->SetColor(colours->brickColorOnMaxLife);
  if (lifeText) lifeText->SetColor(colours->brickTextColorOnMaxLife);
}

void Brick::Recolour() {
  if (spriteRenderer) spriteRenderer->SetColor(SpriteColour());
  if (lifeText) lifeText->SetColor(TextColour());
}

engine::Routine Brick::HitFlash() {
  if (lifeText) lifeText->SetColor(TextColour());
  float t = 0;
  while (spriteRenderer) {
    // Black to the brick's colour in 0.1 seconds; the clamp makes the last frame land on the
    // colour itself. SpriteColour is read anew each frame, so a hit or a new turn shows at once.
    t = engine::Clamp01(t + GetEngine().GetTime().deltaTime / 0.1f);
    spriteRenderer->SetColor(engine::Lerp(engine::Color::Black(), SpriteColour(), t));
    if (t >= 1) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine Brick::Break() {
  // The waits keep the brick from being destroyed inside its own contact callback.
  co_await engine::EndOfFrame();
  co_await engine::PhysicsStep();
  if (Prefabs* prefabs = Prefabs::instance()) {
    engine::Object& burst = prefabs->Instantiate("hitParticle");
    burst.GetTransform().SetPosition(GetTransform().Position());
    if (auto* particles = burst.Get<engine::ParticleSystem>()) {
      // The burst takes the brick's own colour.
      particles->Settings().startColour = SpriteColour();
      // Life is 0 by now, so on any turn above 0 both ends are brickColorOnMinLife, the second one
      // clear to fade the burst out.
      particles->Settings().endColour = SpriteColour().WithAlpha(0);
    }
  }
  if (rowObject) rowObject->DestroySelf();
}

}  // namespace ball_shooter
