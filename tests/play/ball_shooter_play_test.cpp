// The ball shooter's money by real input: a paid continue and a result left at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/game_manager.h"
#include "engine/support/ticks.h"
#include "hub_services/player_data_manager.h"
#include "play/app_fixture.h"
#include "support/test_folder.h"

namespace app {
namespace {

class ShooterPlay : public testing::AppRun {
 protected:
  ShooterPlay() : AppRun("shooter") { Start(11); }
  hub_services::PlayerDataManager& Record() {
    return *hub_services::PlayerDataManager::Instance(application->Engine());
  }
  // Opens the game from its card and closes the tutorial, with coins in the purse.
  void OpenWithCoins(int coins) {
    ASSERT_TRUE(driver->Until("home"));
    Record().SetTotalgold(coins);
    ASSERT_TRUE(driver->Tap("BallShooter"));
    ASSERT_TRUE(driver->Until("HowToPlay"));
    ASSERT_TRUE(driver->Tap("Play"));
    driver->Wait(0.5);
  }
  bool ShowsText(const std::string& text) const {
    for (const ShownText& shown : driver->Texts())
      if (shown.text == text) return true;
    return false;
  }
};

TEST_F(ShooterPlay, APaidContinueTakesItsCoinsAndTheCounterShowsWhatIsLeft) {
  ASSERT_TRUE(driver);
  OpenWithCoins(620);
  ball_shooter::GameManager::instance()->GameOver();  // a brick over the line
  ASSERT_TRUE(driver->Until("Continue?", 2));
  ASSERT_TRUE(driver->Tap("Coin"));
  driver->Wait(0.5);
  EXPECT_EQ(Record().Totalgold(), 120);
  EXPECT_TRUE(ShowsText("120")) << "the head-up display shows the shared balance";
  EXPECT_EQ(ball_shooter::GameManager::instance()->gameState, ball_shooter::GameState::game);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(ShooterPlay, LeavingTheResultAtOnceKeepsItsCoins) {
  ASSERT_TRUE(driver);
  OpenWithCoins(0);
  ball_shooter::ScoreHandler::instance()->newscore = 30;
  ball_shooter::GameManager::instance()->oneMoreChanceUsed = true;
  ball_shooter::GameManager::instance()->GameOver();
  ASSERT_TRUE(driver->Until("GameOver", 2));
  driver->Wait(0.1);
  driver->Back();  // the back key leaves the result at once, before its count-up has run
  ASSERT_TRUE(driver->Until("home"));
  EXPECT_EQ(Record().Totalgold(), 10);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
