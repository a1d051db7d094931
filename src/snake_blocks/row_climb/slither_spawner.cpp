/*
 * Turns the wait after a death into a countdown on the head's child object. start_spawning arms
 * it, OnUpdate advances it only while the race is started, and the end gives the parent's Slither
 * its segments before the stored row is cleared.
 */
#include "snake_blocks/row_climb/slither_spawner.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/bridge.h"
#include "snake_blocks/row_climb/paricals.h"
#include "snake_blocks/row_climb/slither.h"

namespace snake_blocks {

void Slither_Spawner::start_spawning() {
  isStarted = true;
  time_spaned = 0;
  if (img) img->GetObject().SetActive(true);
}

void Slither_Spawner::OnUpdate() {
  if (!isStarted || !StartGame::started) return;
  time_spaned += GetEngine().GetTime().deltaTime;
  // With RespawnTime 3, a wait of 1.5 s shows half a ring; a zero RespawnTime shows a full one
  // instead of dividing by zero.
  if (img) img->SetFillAmount(RespawnTime > 0 ? time_spaned / RespawnTime : 1);
  if (time_spaned < RespawnTime) return;
  isStarted = false;
  time_spaned = 0;
  if (engine::Object* head = GetObject().Parent())
    if (auto* snake = head->Get<Slither>()) snake->AddTail(4);
  // The row may have fallen behind and gone meanwhile.
  if (engine::Object* row = object_to_destroy.Get()) {
    engine::Vec2 at = row->GetTransform().Position();
    if (Paricals* effects = Paricals::me()) effects->PlayParticals(at.x, at.y);
    if (auto* bridge = row->Get<Bridge>()) bridge->DeactiveAll();
  }
  object_to_destroy = nullptr;
  if (img) img->GetObject().SetActive(false);
}

}  // namespace snake_blocks
