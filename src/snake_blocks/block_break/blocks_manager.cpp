/*
 * Fills the field ahead of the climbing snake with full rows and single blocks, and removes
 * singles that land on a row. During play, a timer runs towards a random wait: until it gets
 * there, the head's climb since the last row decides when a new row is laid, and once it does, one
 * single block is made and a new wait drawn. Both kinds are tracked in lists that are pruned
 * before each overlap check.
 */
#include "snake_blocks/block_break/blocks_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

namespace {
engine::Ref<BlocksManager>& Slot() {
  static engine::Ref<BlocksManager> slot;
  return slot;
}
bool SamePlace(const engine::Object& a, const engine::Object& b) {
  // The length is squared, so 1e-10 means closer than 0.00001 units.
  return (a.GetTransform().Position() - b.GetTransform().Position()).LengthSquared() < 1e-10f;
}
}  // namespace

BlocksManager* BlocksManager::_instance() {
  return Slot().Get();
}

void BlocksManager::OnCreate() {
  Slot() = this;
  if (!SM)
    if (engine::Object* manager = GetEngine().FindWithTag("SnakeManager")) SM = manager->Get<SnakeMovement>();
  thisTime = 0;
  SpawnBarrier();
  DrawInterval();
  BodyParts.clear();
}

void BlocksManager::OnDestroy() {
  // Clears the slot only if it still holds this spawner, so one registered later stays reachable.
  if (Slot().Get() == this) Slot() = nullptr;
}

void BlocksManager::DrawInterval() {
  randomTime = DrawFloat(GetEngine().GetRandom(), minSpawnTime, maxSpawnTime);
}

engine::Object& BlocksManager::Place(float x, const char* name) {
  Columns columns = ColumnsOf(GetEngine());
  // Truncating the head's height lets blocks made at different moments share a y: with distance 8
  // and step 1, heads at 7.2 and 7.9 both give 8 + 2 + 7 = 17, a match CheckOverlap can find.
  float y = distanceSnakeBarrier + 2 * columns.step + HeadHeight(SM ? &SM->GetObject() : nullptr);
  engine::Object& block = GetEngine().Instantiate(*BlockTemplate, &GetObject());
  block.GetTransform().SetPosition({x, y});
  block.SetName(name);
  block.SetTag("SimpleBox");
  return block;
}

void BlocksManager::SpawnBarrier() {
  if (!BlockTemplate) return;
  Columns columns = ColumnsOf(GetEngine());
  for (int k = -2; k <= 2; ++k)
    BodyParts.emplace_back(Place(columns.SlotX(k), "SimpleBox"));
  if (engine::Object* head = SM ? SM->Head() : nullptr) previousSnakePos = head->GetTransform().Position();
}

void BlocksManager::SpawnBlock() {
  if (!BlockTemplate) return;
  int k = DrawInt(GetEngine().GetRandom(), -2, 2);
  engine::Object& block = Place(ColumnsOf(GetEngine()).SlotX(k), "Box");
  block.SetLayer(0);
  BodyParts2.emplace_back(block);
}

void BlocksManager::OnUpdate() {
  auto gone = [](const engine::Ref<engine::Object>& block) { return !block || block->IsDestroying(); };
  std::erase_if(BodyParts, gone);
  std::erase_if(BodyParts2, gone);
  if (GameController::gameState == GameController::GameState::GAME) {
    if (thisTime < randomTime) {
      thisTime += GetEngine().GetTime().deltaTime;
      engine::Object* head = SM ? SM->Head() : nullptr;
      // With minSpawnDist 6 and the last row laid when the head was at 10, the next comes once it
      // passes 16.
      if (head && head->GetTransform().Position().y > previousSnakePos.y + static_cast<float>(minSpawnDist))
        SpawnBarrier();
    } else {
      SpawnBlock();
      thisTime = 0;
      DrawInterval();
    }
  }
  CheckOverlap();
}

void BlocksManager::CheckOverlap() {
  for (auto& single : BodyParts2) {
    if (!single || single->IsDestroying()) continue;
    for (auto& row : BodyParts)
      if (row && SamePlace(*single, *row)) {
        single->Destroy();
        break;
      }
  }
}

engine::Routine BlocksManager::SetPreviousSnakePosAfterGameover() {
  co_await engine::Seconds(0.1f);
  if (engine::Object* head = SM ? SM->Head() : nullptr) previousSnakePos.y = head->GetTransform().Position().y;
}

}  // namespace snake_blocks
