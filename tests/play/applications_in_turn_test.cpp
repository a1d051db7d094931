// Two runs of the program one after the other in one process, as the tests that restart it do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "framework/core/context.h"
#include "hub_services/player_data_manager.h"
#include "platform/preferences.h"
#include "play/app_fixture.h"
#include "ricochet/data/player_manager.h"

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

// Two programs alive at once in one process, each on its own data folder: each one's games keep to its own
// shared record and store, whichever of them started first.
TEST(ApplicationsAtOnce, EachOnesGamesKeepToItsOwnRecord) {
  struct Run {
    std::filesystem::path folder;
    std::unique_ptr<Application> application;
    std::unique_ptr<Driver> driver;
    hub_services::PlayerDataManager& Record() const {
      return hub_services::PlayerDataManager::inter(application->Engine());
    }
  };
  std::vector<Run> runs(2);
  for (size_t i = 0; i < runs.size(); ++i) {
    Run& run = runs[i];
    run.folder = testing_support::FreshTestFolder("app", std::to_string(i));
    std::string error;
    run.application = Application::Create(testing::TestOptions(run.folder), error);
    ASSERT_TRUE(run.application) << error;
    run.driver = std::make_unique<Driver>(*run.application);
    ASSERT_TRUE(run.driver->Until("home"));
  }
  runs[0].Record().SetTotalgold(111);
  runs[1].Record().SetTotalgold(222);
  runs[0].Record().SetRank(4);  // a protected entry, under the first one's own key
  for (const Run& run : runs)
    EXPECT_EQ(run.Record().Music(), 1);  // which reloads the record from its store
  EXPECT_EQ(runs[0].Record().Totalgold(), 111);
  EXPECT_EQ(runs[0].Record().Rank(), 4);
  EXPECT_EQ(runs[1].Record().Totalgold(), 222);
  EXPECT_EQ(runs[1].Record().Rank(), 0);
  EXPECT_EQ(runs[0].application->Preferences().GetInt("NEW_TotalGold", 0), 111);

  // Ricochet, entered in the second, pays from the second one's coins.
  ASSERT_TRUE(runs[1].driver->Tap("Ricochet"));
  ASSERT_TRUE(runs[1].driver->Until("Ricochet"));
  EXPECT_EQ(Ricochet::PlayerManager::GamePoints(), 222);
  for (Run& run : runs) {
    EXPECT_EQ(run.driver->CaughtErrors(), 0);
    run.driver.reset();
    run.application.reset();
    std::filesystem::remove_all(run.folder);
  }
}

}  // namespace
}  // namespace app
