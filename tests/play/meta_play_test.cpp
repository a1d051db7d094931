#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/support/ticks.h"
#include "hub_services/meta/quest_book.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/rank_rule.h"
#include "platform/preferences.h"
#include "play/app_fixture.h"
#include "snake_blocks/block_break/auto_destroy.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"
#include "support/test_folder.h"

namespace app {
namespace {

// The meta-game played as a player does, on one data folder across a restart.
class MetaPlay : public testing::AppRun {
 protected:
  MetaPlay() : AppRun("meta") { Start(); }
  hub_services::PlayerDataManager& Record() {
    return *hub_services::PlayerDataManager::Instance(application->Engine());
  }
  platform::PreferenceStore& Prefs() { return application->Preferences(); }

  // Steers as a player would, by dragging: towards a number to eat or a diamond just ahead, else towards
  // the weakest block of the row ahead when the snake can break it, else towards the widest gap.
  float SteeringTarget(const snake_blocks::SnakeMovement& snake, engine::Vec2 head) {
    engine::Engine& engine = application->Engine();
    float best = head.x, bestScore = -1e9f;
    auto consider = [&](engine::Vec2 at, float score) {
      float ahead = at.y - head.y;
      if (ahead < 0.3f || ahead > 3.5f) return;
      score -= ahead;  // nearer first
      if (score > bestScore) bestScore = score, best = at.x;
    };
    for (engine::Object* food : engine.FindAllWithTag("Food"))
      consider(food->GetTransform().Position(), 4);
    for (engine::Object* diamond : engine.FindAllWithTag("Diamond"))
      consider(diamond->GetTransform().Position(), 5);
    int parts = static_cast<int>(snake.BodyParts.size());
    // The nearest row of blocks ahead: a free slot in it is the safest way through.
    float rowY = 1e9f;
    std::vector<snake_blocks::AutoDestroy*> blocks = engine.FindComponents<snake_blocks::AutoDestroy>();
    for (auto* block : blocks) {
      float y = block->GetTransform().Position().y;
      if (block->life > 0 && y - head.y > 0.3f && y < rowY) rowY = y;
    }
    // Inside a row, hold the line: turning there drags the snake across the blocks beside it.
    for (auto* block : blocks)
      if (block->life > 0 && std::abs(block->GetTransform().Position().y - head.y) < 0.65f) return head.x;
    snake_blocks::Columns columns = snake_blocks::ColumnsOf(engine);
    for (int k = -2; k <= 2 && rowY < 1e8f; ++k) {
      float x = columns.SlotX(k);
      bool taken = false;
      for (auto* block : blocks)
        taken |= block->life > 0 && std::abs(block->GetTransform().Position().y - rowY) < 0.3f &&
                 std::abs(block->GetTransform().Position().x - x) < columns.step;
      if (!taken) consider({x, rowY}, 3 - 0.1f * std::abs(x - head.x));
    }
    for (auto* block : blocks) {
      if (block->life <= 0) continue;
      float margin = static_cast<float>(parts) - static_cast<float>(block->life);
      consider(block->GetTransform().Position(),
               margin > 1 ? 2.5f - 0.2f * static_cast<float>(block->life) : -3 - static_cast<float>(block->life));
    }
    return best;
  }

  // One block-snake run from the home screen to its result, steered, optionally starting a held magnet;
  // back home by the result's button.
  void PlayOneRun(bool useMagnet) {
    ASSERT_TRUE(driver->Tap("BlockSnake")) << driver->Error();
    ASSERT_TRUE(driver->Until("HowToPlay"));
    ASSERT_TRUE(driver->Tap("Play"));
    driver->Wait(0.7);
    if (useMagnet) {
      ASSERT_TRUE(driver->Tap("Magnet")) << driver->Error();
    }
    using snake_blocks::GameController;
    float finger = 0.5f;
    driver->Press(finger, 0.6f);
    for (int frame = 0; frame < 60 * 120 && !application->Engine().Find("VideoCanvas(Clone)"); ++frame) {
      auto* snake = application->Engine().FindComponent<snake_blocks::SnakeMovement>();
      if (!snake || snake->BodyParts.empty() || GameController::gameState != GameController::GameState::GAME) {
        driver->Frame();
        continue;
      }
      engine::Object& head = *snake->BodyParts.front();
      engine::Vec2 at = head.GetTransform().Position();
      auto* body = head.Get<engine::RigidBody>();
      float speed = body ? body->Velocity().x : 0;
      float push = std::clamp(0.2f * (SteeringTarget(*snake, at) - at.x) - 0.03f * speed, -0.15f, 0.15f);
      finger += push / 5.625f;  // world units across the window
      if (finger < 0.1f || finger > 0.9f) {
        driver->Release();
        finger = 0.5f;
        driver->Press(finger, 0.6f);
      } else {
        driver->Move(finger, 0.6f);
      }
    }
    driver->Release();
    ASSERT_TRUE(driver->Until("VideoCanvas(Clone)", 150)) << driver->Error();
    ASSERT_TRUE(driver->Until("Gameover(Clone)", 30)) << driver->Error();
    driver->Wait(3);
    ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
    ASSERT_TRUE(driver->Until("home"));
    driver->Wait(0.5);
  }
  struct PlayerSnapshot {
    int coins, diamonds, rank, magnets;
    float bar;
  };
  int QuestClaim(int id) { return static_cast<int>(Prefs().GetInt(hub_services::ClaimEntry(id), 0)); }
};

TEST_F(MetaPlay, RunsEarnAndCompleteMissionsAndQuestsWhoseClaimsAndABoughtPowerSurviveARestart) {
  ASSERT_TRUE(driver->Until("home"));
  // Three runs: the third completes the plays mission, and the runs' blocks, diamonds and seconds a quest.
  for (int run = 0; run < 3; ++run)
    PlayOneRun(false);
  EXPECT_GT(Record().Totaldiamond(), 0) << "the runs picked up diamonds";
  EXPECT_EQ(Record().DmPlaytimecounter(), 3) << "a continue does not count a run twice";
  EXPECT_EQ(Record().DmPlaytimeClm(), 1) << "the plays mission is ready to claim";

  ASSERT_TRUE(driver->Tap("Missions"));
  ASSERT_TRUE(driver->Until("DailyMission(Clone)"));
  driver->Wait(0.5);
  int coins = Record().Totalgold();
  ASSERT_TRUE(driver->Tap("Claim")) << driver->Error();
  EXPECT_EQ(Record().Totalgold(), coins + 50);
  EXPECT_EQ(Record().DmPlaytimeClm(), 2);
  ASSERT_TRUE(driver->Tap("Close"));
  driver->Wait(0.5);

  ASSERT_TRUE(driver->Tap("Quests"));
  ASSERT_TRUE(driver->Until("Quest(Clone)"));
  driver->Wait(1.2);
  coins = Record().Totalgold();
  int rank = Record().Rank();
  // The result screens' experience shares the quest bar, so after three runs it is past full and the first
  // claim is a quest rank-up: 50 for the quest, 500 for the rank, the rank-up dialog's own, a fresh bar.
  ASSERT_GE(Record().Ranking(), 1.0f);
  ASSERT_TRUE(driver->Tap("Claim")) << "some quest is complete: " << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(Record().Rank(), rank + 1);
  EXPECT_EQ(Record().Totalgold(), coins + 50 + 500 + hub_services::LevelUpCoins(rank + 1));
  EXPECT_FLOAT_EQ(Record().Ranking(), 0);
  for (int id = 1; id <= hub_services::kQuestEntries; ++id)
    EXPECT_EQ(QuestClaim(id), 0) << "a quest rank-up starts every quest again, id " << id;
  ASSERT_TRUE(driver->Until("LevelUp(Clone)"));
  ASSERT_TRUE(driver->Until("Quest(Clone)"));
  ASSERT_TRUE(driver->Tap("Close"));
  driver->Wait(0.5);

  // A magnet for coins and a diamond, used at the start of the next run.
  ASSERT_GE(Record().Totalgold(), 120);
  ASSERT_GE(Record().Totaldiamond(), 1);
  coins = Record().Totalgold();
  int diamonds = Record().Totaldiamond();
  // Two magnets picked up in one spell leave one held: the runs may have left some.
  int held = Record().MagnetPowerCount();
  ASSERT_TRUE(driver->Tap("Shop"));
  ASSERT_TRUE(driver->Until("Shop(Clone)"));
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("BuyMagnet")) << driver->Error();
  EXPECT_EQ(Record().Totalgold(), coins - 120);
  EXPECT_EQ(Record().Totaldiamond(), diamonds - 1);
  EXPECT_EQ(Record().MagnetPowerCount(), held + 1);
  ASSERT_TRUE(driver->Tap("Close"));
  driver->Wait(0.5);
  int magnetsStarted = Record().MagnetPowerNo();
  PlayOneRun(true);
  // Every start counts, the held one's by its button and each pick-up's, and only a pick-up adds one held.
  int started = Record().MagnetPowerNo() - magnetsStarted;
  EXPECT_GE(started, 1) << "the bought magnet ran";
  EXPECT_LE(Record().MagnetPowerCount(), held + 1 + (started - 1) - 1) << "and was spent";

  PlayerSnapshot before{Record().Totalgold(), Record().Totaldiamond(), Record().Rank(), Record().MagnetPowerNo(),
                        Record().Ranking()};
  std::vector<int> claims;
  for (int id = 1; id <= hub_services::kQuestEntries; ++id)
    claims.push_back(QuestClaim(id));
  EXPECT_EQ(driver->CaughtErrors(), 0);

  Start();
  ASSERT_TRUE(driver->Until("home"));
  EXPECT_EQ(Record().Totalgold(), before.coins);
  EXPECT_EQ(Record().Totaldiamond(), before.diamonds);
  EXPECT_EQ(Record().DmPlaytimeClm(), 2);
  EXPECT_EQ(Record().Rank(), before.rank);
  EXPECT_EQ(Record().MagnetPowerNo(), before.magnets);
  EXPECT_FLOAT_EQ(Record().Ranking(), before.bar);
  for (int id = 1; id <= hub_services::kQuestEntries; ++id)
    EXPECT_EQ(QuestClaim(id), claims[static_cast<size_t>(id - 1)]) << "quest entry " << id;
  // The shown balance is the stored one.
  bool shown = false;
  for (const ShownText& text : driver->Texts())
    shown |= text.text == std::to_string(before.coins);
  EXPECT_TRUE(shown);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The pause panel reads the music switch, which reloads the record: the seconds and score that the run
// counted up to then are still there, and still there after the program is closed and opened again.
TEST_F(MetaPlay, TheSecondsAndScoreARunCountsSurviveItsPauseAndARestart) {
  ASSERT_TRUE(OpenFromHome("BlockSnake", "HowToPlay"));
  ASSERT_TRUE(driver->Tap("Play"));
  driver->Wait(4);
  const int seconds = Record().fields.Playtime, score = Record().fields.TotalScore;
  EXPECT_GE(seconds, 3) << "about four seconds of play, half a second of it before the run starts";
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Pause"));
  driver->Wait(1);
  EXPECT_EQ(Record().fields.Playtime, seconds);
  EXPECT_EQ(Record().fields.TotalScore, score);
  Stop();
  Start();
  ASSERT_TRUE(driver->Until("home"));
  EXPECT_EQ(Record().fields.Playtime, seconds);
  EXPECT_EQ(Record().fields.TotalScore, score);
}

}  // namespace
}  // namespace app
