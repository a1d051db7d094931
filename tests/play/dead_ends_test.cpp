// Screens found by the monkey that once left a player with nothing to press.
#include <gtest/gtest.h>

#include "play/app_fixture.h"

namespace app {
namespace {

class DeadEnds : public testing::AppRun {};

TEST_F(DeadEnds, RicochetsConsentStaysClosableWhenItsConfirmationIsClosedByTheBackKey) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->Until("home"));
  ASSERT_TRUE(driver->Tap("Ricochet"));
  ASSERT_TRUE(driver->Until("Play"));
  ASSERT_TRUE(driver->Tap("Play"));
  ASSERT_TRUE(driver->Until("Terms and privacy", 20)) << driver->Error();
  driver->Wait(0.5);
  driver->Back();  // closes the confirmation over the consent
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Tap("Close")) << driver->Error();
  EXPECT_TRUE(driver->ReachHome(30)) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
