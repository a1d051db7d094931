// libFuzzer: the saved classic game through load, use and save.
#include <cstddef>
#include <cstdint>

#include "ricochet_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Ricochet::fuzzing::HarnessWorld world;
  Ricochet::fuzzing::ExerciseLevelEntry(world, {reinterpret_cast<const char*>(data), size});
  return 0;
}
