#include "grid_snake/snake_die.h"

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "grid_snake/game_ma.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"

namespace grid_snake {

void SnakeDie::OnStart() {
  rand = GetEngine().GetRandom().Range(0, 4);
}

void SnakeDie::OnUpdate() {
  GameMa* game = GameMa::instance();
  if (!isDie && game && game->isPlayerDie) Burst();
  if (!isDie) return;
  float dt = GetEngine().GetTime().deltaTime;
  m_velocity.y -= gravity * dt;
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + m_velocity * dt);
  transform.SetLocalRotation(transform.LocalRotation() + m_spin * dt);
}

void SnakeDie::Burst() {
  isDie = true;
  platform::LogDebug("here is coding of die:");
  GameMa* game = GameMa::instance();
  if (auto* sound = hub_services::SoundManager::_inter(); sound && game) sound->Playsfx(game->snakeOut);
  const engine::Transform& transform = GetTransform();
  engine::Vec2 along = rand < 2 ? transform.Up() : transform.Right();
  m_velocity = along * (rand % 2 == 0 ? impulse : -impulse);
  m_spin = rand % 2 == 0 ? 360.0f : -360.0f;
  engine::Object& self = GetObject();
  Invoke(
      [&self] {
        self.Destroy();
        if (GameMa* live = GameMa::instance()) live->ShowGameOver();
      },
      2);
}

}  // namespace grid_snake
