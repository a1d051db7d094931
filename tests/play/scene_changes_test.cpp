// Many scene changes over every scene: what one scene makes, the next change frees.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/ref.h"
#include "play/app_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own call to hand its quarantine and caches back to the system.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace app {
namespace {

double ResidentMiB() {
#if defined(__SANITIZE_ADDRESS__)
  // Freed memory waits in the sanitizer's quarantine and would read as growth; empty it before reading.
  __sanitizer_purge_allocator();
#endif
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

class SceneChanges : public testing::AppRun {};

TEST_F(SceneChanges, TwoHundredChangesLeaveLiveObjectsAndMemoryFlat) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->Until("home"));
  engine::Engine& engine = application->Engine();
  std::vector<std::string> games;
  for (const engine::SceneEntry& scene : engine.Scenes())
    if (scene.name != "Init" && scene.name != "home" && scene.name != "RicochetMain") games.push_back(scene.name);
  int changes = 0;
  // To each scene and back home, with a few frames in each so that its starts and first updates run. Ricochet's
  // main scene is reached through its loader, which readies the game's tables.
  auto visit = [&](const std::string& scene) {
    ASSERT_TRUE(engine.LoadScene(scene));
    driver->Wait(0.1);
    ASSERT_EQ(driver->SceneName(), scene);
    if (scene == "Ricochet") {
      ASSERT_TRUE(driver->Until("Play"));
      ASSERT_TRUE(driver->Tap("Play"));
      ASSERT_TRUE(driver->Until("RicochetMain")) << driver->Error();
      driver->Wait(0.1);
      ++changes;
    }
    ASSERT_TRUE(engine.LoadScene("home"));
    driver->Wait(0.1);
    changes += 2;
  };
  // Two passes first: caches, pools and fonts fill once, and Ricochet reads its tables on its second visit.
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& scene : games)
      visit(scene);
  std::size_t objects = engine::LiveTrackedCount();
  double resident = ResidentMiB();
  changes = 0;
  while (changes < 200)
    for (const std::string& scene : games)
      visit(scene);
  EXPECT_EQ(engine::LiveTrackedCount(), objects) << "objects and components left alive after " << changes << " changes";
#if defined(__SANITIZE_ADDRESS__)
  // Emptied quarantine aside, the sanitizer's allocator reuses freed blocks less readily and shadows every
  // page it has touched, so growth reads larger there (12 MiB where the plain build reads under 4); the plain
  // build holds the tight bound.
  const double allowed = 24.0;
#else
  const double allowed = 4.0;
#endif
  EXPECT_LT(ResidentMiB() - resident, allowed) << "resident memory grew after " << changes << " changes";
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
