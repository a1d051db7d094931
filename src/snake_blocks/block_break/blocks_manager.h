#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace snake_blocks {

class SnakeMovement;

// Lays the blocks ahead of the block-break snake: a full row of five each time the head has climbed
// minSpawnDist, and single blocks at random intervals between.
class BlocksManager : public engine::Component {
 public:
  // The live spawner, or null.
  static BlocksManager* _instance();
  engine::Ref<SnakeMovement> SM;
  const engine::Template* BlockTemplate = nullptr;
  float distanceSnakeBarrier = 8;                  // how far above the head new blocks appear
  int minSpawnDist = 6;                            // climb between full rows
  float minSpawnTime = 1.5f, maxSpawnTime = 3.5f;  // seconds between single blocks
  float thisTime = 0, randomTime = 0;
  engine::Vec2 previousSnakePos;                        // the head at the last full row
  std::vector<engine::Ref<engine::Object>> BodyParts;   // row blocks alive
  std::vector<engine::Ref<engine::Object>> BodyParts2;  // single blocks alive

  void SpawnBarrier();
  void SpawnBlock();
  // Removes every single block lying exactly on a row block.
  void CheckOverlap();
  engine::Routine SetPreviousSnakePosAfterGameover();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Object& Place(float x, const char* name);
  void DrawInterval();
};

}  // namespace snake_blocks
