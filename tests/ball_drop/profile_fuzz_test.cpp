/*
 * Damages one saved profile in many small ways and requires that the harness takes each result
 * without an exception. The untouched text goes first, then 400 damaged copies, all through one
 * world built from the assets an environment variable names. The generator has a fixed seed, so a
 * run repeats its inputs, and a failing input is printed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../tools/fuzz/ball_drop_harness.h"
#include "engine/support/random.h"

namespace ball_drop {
namespace {

// A profile with a game in progress: history, skins, balls, blocks and pick-ups.
constexpr const char* kSeed =
    R"({"guideStep":1,"alreadyRate":true,"bestRecord":420,"dataRecordsList":[{"dateStr":"2026-03-14 21:15",)"
    R"("speedTim":61.5,"score":420}],"dateStr":"Saturday, March 14, 2026","keepPlayTims":2,"playTimes":3,)"
    R"("curSkills":4,"keepSkins":[16777215,2,0],"curSkin":0,"videoSkinDateInt":0,"version":2,"otherGamesClick":[],)"
    R"("lastTime":30.5,"lastRecord":77,"lastRollNumber":6,"lastNewGameStatus":true,"lastFirstExtraBalls":false,)"
    R"("lastGameExtraBallsTimes":0,"lastAddRow":true,"dataDotsList":[{"isDouble":false},{"isDouble":true}],)"
    R"("dataBlocksList":[{"typeIndex":2,"colRow":{"x":1,"y":3},"isHalfRow":false,"number":12},)"
    R"({"typeIndex":0,"colRow":{"x":4,"y":6},"isHalfRow":true,"number":3}],)"
    R"("dataPropsList":[{"typeIndex":1,"colRow":{"x":2,"y":2},"isHalfRow":false}]})";

// Changes a few bytes of text: replaced, dropped, doubled or a digit swapped for a wild number.
std::string Mutate(std::string text, engine::RandomGenerator& random) {
  const char* wild[] = {"-1", "99999999999", "1e308", "-0.5", "null", "\"x\"", "[]", "{}", "40", "7"};
  int edits = 1 + static_cast<int>(random.Below(4));
  // An erase can use up the text, and an empty one has no position to pick, so the loop ends
  // there.
  for (int i = 0; i < edits && !text.empty(); ++i) {
    size_t at = random.Below(static_cast<std::uint32_t>(text.size()));
    switch (random.Below(4)) {
      case 0:
        text[at] = static_cast<char>(random.Below(256));
        break;
      case 1:
        text.erase(at, 1 + random.Below(8));
        break;
      case 2:
        // The piece is a separate copy, cut short at the end of the text: three characters taken
        // at score give scoscore.
        text.insert(at, text.substr(at, 1 + random.Below(16)));
        break;
      default:
        // Any other character leaves this edit without effect. On the 2 of 420, the entry -1 gives
        // 4-10. The 10 must match the length of wild.
        if (std::isdigit(static_cast<unsigned char>(text[at]))) text.replace(at, 1, wild[random.Below(10)]);
    }
  }
  return text;
}

TEST(ProfileFuzz, DamagedProfilesLoadRebuildAndSaveSafely) {
  const char* assets = std::getenv("PENTACADE_ASSETS");
  ASSERT_TRUE(assets);
  fuzzing::HarnessWorld world(assets);
  ASSERT_NO_THROW(fuzzing::ExerciseProfile(world, kSeed));
  engine::RandomGenerator random;
  random.Seed(2026);
  for (int i = 0; i < 400; ++i) {
    std::string input = Mutate(kSeed, random);
    ASSERT_NO_THROW(fuzzing::ExerciseProfile(world, input)) << input;
  }
}

}  // namespace
}  // namespace ball_drop
