// Replays what the fuzzers of the two stored entries kept: inputs that reached new paths, and any that
// broke a promise. A new find goes in fuzz_finds/player or fuzz_finds/level and is replayed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../tools/fuzz/ricochet_harness.h"

namespace Ricochet {
namespace {

std::vector<std::string> Inputs(const std::string& folder) {
  std::vector<std::string> inputs;
  std::filesystem::path root = std::filesystem::path(PENTACADE_FUZZ_FINDS) / folder;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    inputs.push_back(bytes.str());
  }
  return inputs;
}

TEST(FuzzFinds, PlayerEntriesLoadOrFallBackAndSaveWhatReadsBack) {
  fuzzing::HarnessWorld world;
  auto inputs = Inputs("player");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs)
    fuzzing::ExercisePlayerEntry(world, input);
}

TEST(FuzzFinds, LevelEntriesLoadOrAreRefusedAndSaveWhatReadsBack) {
  fuzzing::HarnessWorld world;
  auto inputs = Inputs("level");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs)
    fuzzing::ExerciseLevelEntry(world, input);
}

}  // namespace
}  // namespace Ricochet
