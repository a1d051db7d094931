// Screens found by the monkey that once left a player with nothing to press.
#include <gtest/gtest.h>

#include "hub_services/player_data_manager.h"
#include "play/app_fixture.h"

namespace app {
namespace {

class DeadEnds : public testing::AppRun {};

TEST_F(DeadEnds, RicochetsConsentStaysClosableWhenItsConfirmationIsClosedByTheBackKey) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFromHome("Ricochet", "Play"));
  ASSERT_TRUE(driver->Tap("Play"));
  ASSERT_TRUE(driver->Until("Terms and privacy", 20)) << driver->Error();
  driver->Wait(0.5);
  driver->Back();  // closes the confirmation over the consent
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Tap("Close")) << driver->Error();
  EXPECT_TRUE(driver->ReachHome(30)) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// A run continued for coins went on under its continue offer, which stayed open with nothing on it that did
// anything, so neither the pause nor the way home could be reached.
TEST_F(DeadEnds, ABlockSnakeContinueForCoinsClosesItsOffer) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFromHome("BlockSnake", "HowToPlay"));
  ASSERT_TRUE(driver->Tap("Play"));
  driver->Wait(1);
  driver->TapAt(0.5f, 0.75f);  // past the tap overlay; then the snake runs into the blocks by itself
  ASSERT_TRUE(driver->Until("VideoCanvas(Clone)", 90)) << driver->Error();
  hub_services::PlayerDataManager::Instance(application->Engine())->SetTotalgold(500);
  ASSERT_TRUE(driver->Tap("Coin")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(hub_services::PlayerDataManager::Instance(application->Engine())->Totalgold(), 0);
  EXPECT_FALSE(driver->Until("VideoCanvas(Clone)", 0)) << "the offer stayed open";
  EXPECT_TRUE(driver->Tap("Pause")) << driver->Error();
  EXPECT_TRUE(driver->ReachHome(30)) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
