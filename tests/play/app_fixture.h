#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/support/ticks.h"
#include "support/test_folder.h"

namespace app::testing {

// A headless run on the folder, on the shipped assets (or those PENTACADE_ASSETS names), with a fixed seed
// and a fixed first evening, so that every run of a test plays the same.
inline Options TestOptions(const std::filesystem::path& folder, std::uint64_t seed = 7) {
  Options options;
  options.headless = true;
  options.dataFolder = folder.string();
  if (const char* assets = std::getenv("PENTACADE_ASSETS")) options.assetFolder = assets;
  options.seed = seed;
  const std::optional<engine::Ticks> evening = engine::ToTicks({2026, 3, 14, 21, 15, 0});
  if (!evening) throw std::logic_error("the tests' first evening is no date");
  options.localTicks = *evening;
  return options;
}

// The whole application, headless on a simulated clock, over a data folder of the test's own that outlives
// each run of it, so that a test can start the program again on what the last run stored.
class AppRun : public ::testing::Test {
 protected:
  explicit AppRun(const std::string& kind = "app") { folder = testing_support::FreshTestFolder(kind); }
  ~AppRun() override {
    Stop();
    std::filesystem::remove_all(folder);
  }
  // Starts the program on the folder; false (with a failure) when it would not start.
  // With drawPixels false, every frame is drawn to a device that keeps no pixels.
  bool Start(std::uint64_t seed = 7, bool drawPixels = true) {
    Options options = TestOptions(folder, seed);
    options.drawPixels = drawPixels;
    return Start(options);
  }
  // The same with options of the test's own, made from TestOptions(folder).
  bool Start(const Options& options) {
    Stop();
    std::string error;
    application = Application::Create(options, error);
    EXPECT_TRUE(application) << error;
    if (application) driver = std::make_unique<Driver>(*application);
    return application != nullptr;
  }
  // From the home screen, once it shows, into a game by its card, until the game shows `shown`; false
  // (with a failure saying what was last missed) when any step of that does not happen.
  bool OpenFromHome(const std::string& card, const std::string& shown) {
    const bool opened = driver->Until("home") && driver->Tap(card) && driver->Until(shown);
    EXPECT_TRUE(opened) << "opening " << card << ": " << driver->Error();
    return opened;
  }
  // Ends the run as a player closing the window would, committing what it changed.
  void Stop() {
    driver.reset();
    application.reset();
  }

  std::filesystem::path folder;
  std::unique_ptr<Application> application;
  std::unique_ptr<Driver> driver;
};

}  // namespace app::testing
