/*
 * Turns the back key into pausing, leaving or closing a panel, and stops the two heads from
 * colliding. The static pause flag and StartGame's started flag decide between pausing and
 * leaving.
 */
#include "snake_blocks/race/pause_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/sound/sound_manager.h"
#include "snake_blocks/race/start_game.h"

namespace snake_blocks {

void PauseBehaviour::OnCreate() {
  // The flag is static, so a scene left while paused would otherwise open paused.
  hub_services::Pause::pause_is_active = false;
}

void PauseBehaviour::PauseButton() {
  if (pause_screen) pause_screen->Activate();
  hub_services::ClickSound();
}

void PauseBehaviour::OnUpdate() {
  if (!GetEngine().GetInput().BackPressed()) return;
  if (!StartGame::started || hub_services::Pause::pause_is_active) {
    // StartGame's way home goes through an interstitial; a scene without one loads home directly.
    if (auto* start = GetEngine().FindComponent<StartGame>())
      start->LoadHome();
    else
      GetEngine().LoadScene("home");
  } else if (pause_screen) {
    pause_screen->Activate();
  }
  hub_services::ClickSound();
}

void HideDialog::OnUpdate() {
  // Read each frame: a frame with no physics step would miss the key.
  if (GetEngine().GetInput().BackPressed()) GetEngine().LoadScene(GetEngine().ActiveScene().BuildIndex());
}

void AvoideCollision::OnStart() {
  // The pair is ignored by collider id, so both colliders must be set.
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (physics && slither_palyer && slither_AI)
    physics->World().IgnorePair(slither_palyer->Id(), slither_AI->Id(), true);
}

}  // namespace snake_blocks
