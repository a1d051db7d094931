// The block-break snake by real input: a finger that steers for the food and then for the cheapest block, the
// way a player reading the numbers would, while every change of the snake's length is checked against what
// it met: a pellet's number, or a block's chunk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/scene/engine.h"
#include "play/app_fixture.h"
#include "snake_blocks/block_break/auto_destroy.h"
#include "snake_blocks/block_break/food_behavior.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"

namespace app {
namespace {

using snake_blocks::AutoDestroy;
using snake_blocks::FoodBehavior;
using snake_blocks::GameController;

constexpr float kScreenWidth = 5.625f;  // world units across the portrait screen

// The chunk a hit takes from a block, by its value now, at its last chunk and when it appeared.
std::int64_t Chunk(std::int64_t life, std::int64_t atLastChunk, std::int64_t atFirst) {
  if (atFirst - life < 10 || atLastChunk <= 10) return 1;
  if (atLastChunk < 50) return 5;
  if (atLastChunk < 100) return 10;
  if (atLastChunk < 150) return 15;
  return 25;
}

class BlockSnakePlay : public testing::AppRun {
 protected:
  BlockSnakePlay() : AppRun("block-snake") {
    Options options = testing::TestOptions(folder, 11);
    options.size = {270, 480};
    Start(options);
  }

  struct Pellet {
    engine::Ref<engine::Object> object;
    int amount;
  };
  struct Block {
    engine::Ref<engine::Object> object;
    std::int64_t life, atLastChunk, atFirst;
  };
  std::vector<Pellet> Pellets() {
    std::vector<Pellet> out;
    for (auto* food : application->Engine().FindComponents<FoodBehavior>())
      out.push_back({food->GetObject(), food->foodAmount});
    return out;
  }
  std::vector<Block> Blocks() {
    std::vector<Block> out;
    for (auto* block : application->Engine().FindComponents<AutoDestroy>())
      out.push_back({block->GetObject(), block->life, block->blockLife, block->blockLife1});
    return out;
  }
  snake_blocks::SnakeMovement* Snake() { return application->Engine().FindComponent<snake_blocks::SnakeMovement>(); }

  // Where the finger heads: the nearest pellet ahead, else the cheapest block of those ahead.
  float Aim(engine::Vec2 head) {
    float best = 1e9f, aim = head.x;
    for (const Pellet& pellet : Pellets()) {
      engine::Vec2 at = pellet.object->GetTransform().Position();
      if (at.y < head.y + 0.3f || at.y - head.y > 6 || at.y - head.y >= best) continue;
      best = at.y - head.y, aim = at.x;
    }
    if (best < 1e9f) return aim;
    std::int64_t cheapest = INT64_MAX;
    for (const Block& block : Blocks()) {
      engine::Vec2 at = block.object->GetTransform().Position();
      if (at.y < head.y + 0.3f || at.y - head.y > 4 || block.life >= cheapest) continue;
      cheapest = block.life, aim = at.x;
    }
    return aim;
  }
  // One frame of the finger, held low on the screen, sliding at most a finger's step towards the aim.
  void Steer() {
    snake_blocks::SnakeMovement* snake = Snake();
    engine::Object* head = snake ? snake->Head() : nullptr;
    if (!head) return driver->Frame();
    engine::Vec2 at = head->GetTransform().Position();
    float step = std::clamp(Aim(at) - at.x, -0.2f, 0.2f) / kScreenWidth;
    if (!m_holding || m_finger + step < 0.1f || m_finger + step > 0.9f) {
      if (m_holding) driver->Release();
      m_finger = 0.5f;
      driver->Press(m_finger, 0.85f);
      m_holding = true;
      return;
    }
    m_finger += step;
    driver->Move(m_finger, 0.85f);
  }

  bool m_holding = false;
  float m_finger = 0.5f;
};

TEST_F(BlockSnakePlay, TheSnakeGrowsByWhatItEatsAndShrinksByTheChunkOfWhatItHits) {
  ASSERT_TRUE(driver);
  ASSERT_TRUE(OpenFromHome("BlockSnake", "HowToPlay"));
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(1);
  ASSERT_EQ(GameController::gameState, GameController::GameState::GAME);
  int meals = 0, hits = 0, longest = 0;
  for (int frame = 0; frame < 30 * 120 && !driver->Until("VideoCanvas(Clone)", 0); ++frame) {
    snake_blocks::SnakeMovement* snake = Snake();
    ASSERT_TRUE(snake);
    int before = static_cast<int>(snake->BodyParts.size());
    std::vector<Pellet> pellets = Pellets();
    std::vector<Block> blocks = Blocks();
    Steer();
    int after = static_cast<int>(snake->BodyParts.size());
    longest = std::max(longest, after);
    int eaten = 0, eatenCount = 0;
    for (const Pellet& pellet : pellets)
      if (!pellet.object || pellet.object->IsDestroying()) {
        // A pellet goes by itself on any overlap; only one the head met lengthens the snake.
        if (after > before) eaten += pellet.amount, ++eatenCount;
      }
    std::vector<std::pair<const Block*, std::int64_t>> struck;
    for (const Block& block : blocks)
      if (block.object)
        if (auto* now = block.object->Get<AutoDestroy>(); now && now->life < block.life)
          struck.emplace_back(&block, block.life - now->life);
    if (after > before && struck.empty() && eatenCount == 1) {
      EXPECT_EQ(after - before, eaten) << "frame " << frame << ": a pellet of " << eaten;
      ++meals;
    }
    if (after < before && struck.size() == 1 && eatenCount == 0 && before > 1) {
      const Block& block = *struck.front().first;
      std::int64_t chunk = Chunk(block.life, block.atLastChunk, block.atFirst);
      if (block.life - chunk < 0) continue;  // an overshoot is paid from the stored value: not followed here
      std::int64_t taken = std::min<std::int64_t>(chunk, before - 1);
      EXPECT_EQ(before - after, taken) << "frame " << frame << ": a block of " << block.life;
      EXPECT_EQ(struck.front().second, taken) << "the block loses what the snake does";
      ++hits;
    }
  }
  if (m_holding) driver->Release();
  std::printf("block snake: %d meals, %d hits, longest %d\n", meals, hits, longest);
  EXPECT_GE(meals, 1) << "the snake never ate";
  EXPECT_GE(hits, 1) << "the snake never hit a block";
  EXPECT_GT(longest, 10) << "it grew past its first ten parts";
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
