#pragma once
#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace snake_blocks {

class SnakeMovement;
class BlocksManager;

// Lays food rows and power pick-ups ahead of the block-break snake.
class FoodManager : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  engine::Ref<BlocksManager> blockManager;
  const engine::Template* FoodTemplate = nullptr;
  int appearanceFrequency = 96;       // food in a slot: always above 99, else 1 in (100 - this)
  float timeBetweenFoodSpawn = 2.5f;  // seconds between food rows
  float thisTime = 0;
  std::array<const engine::Template*, 4> Power{};  // pick-ups by power kind
  std::array<std::string, 4> PowerName{};          // the object name of each kind's pick-up
  float timeToSpawnDPower = 6;                     // seconds to the next pick-up
  float DspawnTimer = 0;
  static bool generatepower;  // the current pick-up has been placed
  static int x;               // the last kind drawn
  int random = 0;
  engine::Color foodColour = engine::Color::White();  // the snake's colour, taken in the first frame of play

  void SpawnFood();
  void SpawnPower(int kind);
  // Removes the last made pick-up when it lies exactly on a block.
  void CheckOverlap();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::Object> m_last;
  bool m_tinted = false;
};

}  // namespace snake_blocks
