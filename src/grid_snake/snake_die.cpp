/*
 * Each segment polls the shared game state and, once the player is dead, bursts a single time: its
 * body is freed and thrown, and a delayed call destroys the segment and asks for the game-over
 * panel.
 */
#include "grid_snake/snake_die.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/random.h"
#include "grid_snake/game_ma.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"

namespace grid_snake {

void SnakeDie::OnStart() {
  rb = GetObject().Get<engine::RigidBody>();
  rand = GetEngine().GetRandom().Range(0, 4);
}

void SnakeDie::OnUpdate() {
  GameMa* game = GameMa::instance();
  if (!isDie && game && game->isPlayerDie) Burst();
}

void SnakeDie::Burst() {
  isDie = true;
  GameMa* game = GameMa::instance();
  platform::LogDebug("here is coding of die:");
  if (auto* sound = hub_services::SoundManager::_inter(); sound && game) sound->Playsfx(game->snakeOut);
  if (engine::RigidBody* body = rb.Get()) {
    body->SetKind(engine::physics::BodyKind::Dynamic);
    body->SetFixedRotation(false);
    const engine::Transform& transform = GetTransform();
    engine::Vec2 along = rand < 2 ? transform.Up() : transform.Right();
    // Even draws follow the axis and odd ones reverse it: 3 takes Right with -impulse and so goes
    // left.
    body->AddImpulse(along * (rand % 2 == 0 ? impulse : -impulse));
  }
  engine::Object& self = GetObject();
  Invoke(
      [&self] {
        // The game is looked up afresh, since the instance found at the burst may be gone two
        // seconds later.
        self.Destroy();
        if (GameMa* live = GameMa::instance()) live->ShowGameOver();
      },
      2);
}

}  // namespace grid_snake
