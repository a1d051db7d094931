/*
 * Gives a food pellet its random worth and removes it when touched or left behind.
 */
#include "snake_blocks/block_break/food_behavior.h"

#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/core/draws.h"

namespace snake_blocks {

void FoodBehavior::OnCreate() {
  if (engine::Object* manager = GetEngine().FindWithTag("SnakeManager")) SM = manager->Get<SnakeMovement>();
  // A pellet without a label keeps foodAmount at its default of 1.
  if (auto* label = GetObject().GetInChildren<engine::WorldText>()) {
    foodAmount = DrawInt(GetEngine().GetRandom(), 1, 9);
    label->SetText(std::to_string(foodAmount));
  }
}

void FoodBehavior::OnUpdate() {
  engine::Object* head = SM ? SM->Head() : nullptr;
  // With the head at 20, a pellet goes once its y is below 10.
  if (head && GetTransform().Position().y - head->GetTransform().Position().y < -10) GetObject().Destroy();
}

void FoodBehavior::OnTriggerEnter(const engine::TriggerContact&) {
  GetObject().Destroy();
}

}  // namespace snake_blocks
