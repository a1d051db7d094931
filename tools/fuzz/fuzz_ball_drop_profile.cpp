// libFuzzer: the ball-drop profile through load, rebuild and save.
#include <cstddef>
#include <cstdint>

#include "ball_drop_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static ball_drop::fuzzing::HarnessWorld world(PENTACADE_FUZZ_ASSETS);
  ball_drop::fuzzing::ExerciseProfile(world, {reinterpret_cast<const char*>(data), size});
  return 0;
}
