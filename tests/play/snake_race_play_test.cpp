// The snake race's modes from the race menu to their results by real input: a finger that steers the way a
// player reading the numbers would, the result's buttons, and a monkey let loose in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/scene/engine.h"
#include "engine/support/ticks.h"
#include "hub_services/player_data_manager.h"
#include "play/app_fixture.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/race/easiest_column.h"
#include "snake_blocks/race/players.h"
#include "snake_blocks/row_climb/bridge.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "support/test_folder.h"

namespace app {
namespace {

constexpr float kScreenWidth = 5.625f;  // world units across the portrait screen

class RacePlay : public testing::AppRun {
 protected:
  RacePlay() : AppRun("race") {
    Options options = testing::TestOptions(folder, 5);
    // A small window: these races are long, and the rules, not the picture, are under test here.
    options.size = {135, 240};
    Start(options);
  }

  // From the home screen through the race menu into a mode's scene, past its countdown or tap overlay.
  void Enter(const char* mode, const char* scene) {
    ASSERT_TRUE(OpenFromHome("SnakeRace", "RaceMenu"));
    driver->Wait(0.5);
    ASSERT_TRUE(driver->Tap(mode)) << driver->Error();
    ASSERT_TRUE(driver->Tap("World1")) << driver->Error();
    driver->Wait(0.5);
    ASSERT_TRUE(driver->Tap("Level1")) << driver->Error();
    ASSERT_TRUE(driver->Until(scene)) << driver->Error();
    driver->Wait(3.5);
    ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  }

  snake_blocks::Slither* PlayerSnake() {
    for (auto* snake : application->Engine().FindComponents<snake_blocks::Slither>())
      if (!snake->isAI) return snake;
    return nullptr;
  }
  // The column the finger heads for: the cheapest block of the next block row, or the dearest one when the
  // snake is to lose.
  float Aim(engine::Vec2 head, bool seekBlocks) {
    snake_blocks::Bridge* next = nullptr;
    for (auto* row : application->Engine().FindComponents<snake_blocks::Bridge>()) {
      float y = row->GetTransform().Position().y;
      if (row->isBarrier || y + 0.2f < head.y) continue;
      if (!next || y < next->GetTransform().Position().y) next = row;
    }
    if (!next) return head.x;
    std::array<int, 5> values = next->SlotValues();
    if (!seekBlocks) return static_cast<float>(snake_blocks::EasiestColumn(values, -2, 2, head.x));
    auto dearest = std::max_element(values.begin(), values.end());
    return static_cast<float>(dearest - values.begin() - 2);
  }
  // One frame of the finger: held low on the screen, it slides at most a finger's step towards the aim
  // and takes a fresh grip near an edge.
  void Steer(bool seekBlocks) {
    snake_blocks::Slither* me = PlayerSnake();
    if (!me) return driver->Frame();
    engine::Vec2 head = me->GetTransform().Position();
    float aim = Aim(head, seekBlocks);
    // Held up against a wall's end: a lane towards the middle.
    if (head.y > m_highest + 0.2f) m_highest = head.y, m_heldFrames = 0;
    if (++m_heldFrames > 30) aim = head.x > 0 ? std::round(head.x) - 1 : std::round(head.x) + 1;
    float step = std::clamp(aim - head.x, -0.25f, 0.25f) / kScreenWidth;
    if (!m_holding || m_finger + step < 0.1f || m_finger + step > 0.9f) {
      if (m_holding) driver->Release();
      m_finger = 0.5f;
      driver->Press(m_finger, 0.8f);
      m_holding = true;
      return;
    }
    m_finger += step;
    driver->Move(m_finger, 0.8f);
  }
  void LetGo() {
    if (m_holding) driver->Release();
    m_holding = false;
  }
  // Steers until one of the names is shown; the name, or empty after the seconds.
  std::string SteerUntil(std::initializer_list<const char*> names, double seconds, bool seekBlocks = false) {
    int frames = static_cast<int>(seconds * application->Engine().FrameCap());
    for (int frame = 0; frame < frames; ++frame) {
      for (const char* name : names)
        if (driver->Until(name, 0)) {
          LetGo();
          return name;
        }
      Steer(seekBlocks);
    }
    LetGo();
    return {};
  }
  // A short monkey in the scene it is in: it must find nothing.
  void Monkey(int steps) {
    std::string answer = driver->Execute("monkey " + std::to_string(steps));
    EXPECT_TRUE(driver->LastOk()) << answer;
  }

  bool m_holding = false;
  float m_finger = 0.5f;
  float m_highest = -1e9f;
  int m_heldFrames = 0;
};

TEST_F(RacePlay, ADistanceRaceRunsToItsResultAndRacesAgain) {
  ASSERT_TRUE(driver);
  Enter("Distance", "DistanceRace");
  std::string screen = SteerUntil({"Win", "Lose", "Draw"}, 150);
  ASSERT_FALSE(screen.empty()) << "the race did not end";
  driver->Wait(1.5);
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(0.5);
  // A new race of the same kind, at its countdown: the back key leaves for home.
  EXPECT_EQ(driver->SceneName(), "DistanceRace");
  EXPECT_FALSE(driver->Until("Win", 0) || driver->Until("Lose", 0) || driver->Until("Draw", 0));
  driver->Back();
  ASSERT_TRUE(driver->Until("home")) << driver->Error();
  Enter("Distance", "DistanceRace");
  driver->Wait(1);
  Monkey(40);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(RacePlay, ATimeRaceRunsOutItsClockToAResultAndGoesHome) {
  ASSERT_TRUE(driver);
  Enter("Time", "TimeRace");
  std::string screen = SteerUntil({"Win", "Lose", "Draw"}, 75);
  ASSERT_FALSE(screen.empty()) << "the clock did not end the race";
  driver->Wait(1.5);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("home")) << driver->Error();
  Enter("Time", "TimeRace");
  driver->Wait(1);
  Monkey(40);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(RacePlay, ATournamentGoesFromItsFirstRoundToTheSecond) {
  ASSERT_TRUE(driver);
  Enter("Tournament", "Tournament");
  ASSERT_TRUE(driver->Until("Round 1 of 3", 1));
  std::string screen = SteerUntil({"TournamentScreen0", "TournamentScreen4", "TournamentScreen8"}, 150);
  ASSERT_FALSE(screen.empty()) << "the first round did not end";
  driver->Wait(1.5);
  ASSERT_TRUE(driver->Tap("Next")) << driver->Error();
  ASSERT_TRUE(driver->Until("Tournament"));
  ASSERT_TRUE(driver->Until("Round 2 of 3", 2)) << driver->Error();
  EXPECT_EQ(snake_blocks::Players::round, 1);
  driver->Wait(3.5);
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(2);
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Resume", 2)) << driver->Error();
  Monkey(40);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(RacePlay, TheClimbEndsInItsContinueOfferAndResultAndReplaysItself) {
  ASSERT_TRUE(driver);
  Enter("Climb", "SnakeClimb");
  // Into the dearest blocks, until the last segment goes.
  ASSERT_EQ(SteerUntil({"VideoCanvas(Clone)"}, 120, true), "VideoCanvas(Clone)") << "the snake did not die";
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Close")) << driver->Error();
  ASSERT_TRUE(driver->Until("Gameover(Clone)", 5)) << driver->Error();
  driver->Wait(2);
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(driver->SceneName(), "SnakeClimb");
  driver->Wait(1);
  Monkey(40);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(RacePlay, AClimbContinueForCoinsGoesOnWithTheSnakeBack) {
  ASSERT_TRUE(driver);
  Enter("Climb", "SnakeClimb");
  ASSERT_EQ(SteerUntil({"VideoCanvas(Clone)"}, 120, true), "VideoCanvas(Clone)") << "the snake did not die";
  std::int64_t score = snake_blocks::GameController::SCORE;
  snake_blocks::Slither* me = PlayerSnake();
  ASSERT_TRUE(me);
  // Back after its wait, but held still while the offer is open.
  driver->Wait(me->GetObject().FindChild("Respawn")->Get<snake_blocks::Slither_Spawner>()->RespawnTime + 0.3);
  EXPECT_EQ(me->Segments(), 4);
  float y = me->GetTransform().Position().y;
  driver->Wait(0.5);
  EXPECT_EQ(me->GetTransform().Position().y, y);
  auto& record = *hub_services::PlayerDataManager::Instance(application->Engine());
  record.SetTotalgold(500);
  ASSERT_TRUE(driver->Tap("Coin")) << driver->Error();
  driver->Wait(0.2);
  EXPECT_EQ(record.Totalgold(), 0);
  EXPECT_EQ(snake_blocks::GameController::gameState, snake_blocks::GameController::GameState::GAME);
  EXPECT_GT(me->GetTransform().Position().y, y + 0.3f) << "the climb goes on";
  EXPECT_FALSE(driver->Until("VideoCanvas(Clone)", 0)) << "the offer closes once taken up";
  EXPECT_TRUE(driver->Tap("Pause")) << driver->Error();
  EXPECT_GE(snake_blocks::GameController::SCORE, score) << "the score is kept";
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
