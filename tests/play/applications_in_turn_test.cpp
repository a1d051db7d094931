// Two runs of the program one after the other in one process, as the tests that restart it do.
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "framework/core/context.h"
#include "play/app_fixture.h"

namespace app {
namespace {

class ApplicationsInTurn : public testing::AppRun {};

// Ricochet binds the framework to its engine; once that engine is gone, nothing may still point at it.
TEST_F(ApplicationsInTurn, TheFrameworkIsBoundOnlyToALiveEngine) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
  EXPECT_EQ(QIB::Sys::Context::Engine(), &application->Engine());
  Stop();
  EXPECT_EQ(QIB::Sys::Context::Engine(), nullptr);

  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->Until("home"));
  EXPECT_EQ(QIB::Sys::Context::Engine(), nullptr);
  ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
  EXPECT_EQ(QIB::Sys::Context::Engine(), &application->Engine());
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
