/*
 * Places food rows and power pick-ups ahead of the snake on two separate timers that run only
 * during play. Each new object becomes m_last and is compared with the live blocks of the blocks
 * manager, which removes it if it shares a block's place. The kind of power comes from the game
 * controller's list, and the interval to the next one is drawn around the starting delay.
 */
#include "snake_blocks/block_break/food_manager.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "platform/log.h"
#include "snake_blocks/block_break/blocks_manager.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

bool FoodManager::generatepower = false;
int FoodManager::x = 0;

void FoodManager::OnCreate() {
  if (!SM)
    if (engine::Object* manager = GetEngine().FindWithTag("SnakeManager")) SM = manager->Get<SnakeMovement>();
  // Keeps the starting delay, since timeToSpawnDPower itself is counted down and redrawn.
  DspawnTimer = timeToSpawnDPower;
  SpawnFood();
}

void FoodManager::SpawnFood() {
  if (!FoodTemplate) return;
  Columns columns = ColumnsOf(GetEngine());
  float y = 2 * columns.step + HeadHeight(SM ? &SM->GetObject() : nullptr) + 10;
  for (int k = -2; k <= 2; ++k) {
    // At 96 the draw runs from 0 to 3 and only a 1 passes, so each slot has a one in four chance.
    if (appearanceFrequency <= 99 && DrawInt(GetEngine().GetRandom(), 0, 99 - appearanceFrequency) != 1) continue;
    engine::Object& food = GetEngine().Instantiate(*FoodTemplate, &GetObject());
    food.GetTransform().SetPosition({columns.SlotX(k), y});
    if (m_tinted)
      if (auto* sprite = food.Get<engine::SpriteRenderer>()) sprite->SetColor(foodColour);
    m_last = food;
    // Has to run for each pellet in turn, because m_last remembers only the newest one.
    CheckOverlap();
  }
}

void FoodManager::SpawnPower(int kind) {
  int slot = DrawInt(GetEngine().GetRandom(), -2, 2);
  platform::LogDebug("Generate Number" + std::to_string(kind));
  // The kind indexes Power and PowerName directly, so it must lie between 0 and 3.
  const engine::Template* recipe = Power[static_cast<size_t>(kind)];
  if (!generatepower && recipe) {
    Columns columns = ColumnsOf(GetEngine());
    float y = 2 * columns.step + HeadHeight(SM ? &SM->GetObject() : nullptr) + 10;
    engine::Object& pickUp = GetEngine().Instantiate(*recipe, &GetObject());
    pickUp.GetTransform().SetPosition({columns.SlotX(slot), y});
    pickUp.SetName(PowerName[static_cast<size_t>(kind)]);
    generatepower = true;
    m_last = pickUp;
  }
  CheckOverlap();
}

void FoodManager::CheckOverlap() {
  // With no blockManager set, nothing is compared and the new object stays.
  if (!m_last || !blockManager) return;
  engine::Vec2 at = m_last->GetTransform().Position();
  for (auto* list : {&blockManager->BodyParts, &blockManager->BodyParts2})
    for (auto& block : *list)
      if (block && (block->GetTransform().Position() - at).LengthSquared() < 1e-10f) {
        m_last->Destroy();
        return;
      }
}

void FoodManager::OnUpdate() {
  if (GameController::gameState != GameController::GameState::GAME) return;
  float dt = GetEngine().GetTime().deltaTime;
  if (!m_tinted) {
    m_tinted = true;
    if (SM) foodColour = SM->PartColour();
  }
  if (thisTime < timeBetweenFoodSpawn) {
    thisTime += dt;
  } else {
    SpawnFood();
    thisTime = 0;
  }
  timeToSpawnDPower -= dt;
  if (timeToSpawnDPower > 0) return;
  generatepower = false;
  GameController* controller = GameController::_instance();
  size_t unlocked = controller ? controller->RandomList.size() : 0;
  platform::LogDebug("List Size " + std::to_string(unlocked));
  // The timer is left at or below 0 here, so the list is looked at again every frame of play until
  // it has an entry.
  if (unlocked == 0) return;
  int pick = DrawInt(GetEngine().GetRandom(), 0, static_cast<int>(unlocked) - 1);
  x = random = controller->RandomList[static_cast<size_t>(pick)];
  SpawnPower(x);
  // With a starting delay of 6, the next pick-up comes after 5 to 11 seconds.
  timeToSpawnDPower = DrawFloat(GetEngine().GetRandom(), DspawnTimer - 1, DspawnTimer + 5);
}

}  // namespace snake_blocks
