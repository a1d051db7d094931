/*
 * Ends the running game through GameMa when a collider tagged "Player" enters the trigger; without
 * a live GameMa nothing happens.
 */
#include "grid_snake/detect_player.h"

#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "grid_snake/game_ma.h"

namespace grid_snake {

void DetectPlayer::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!contact.other || contact.other->Tag() != "Player") return;
  if (GameMa* game = GameMa::instance()) game->Die("Deid");
}

}  // namespace grid_snake
