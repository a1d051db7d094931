#include "engine/support/ascii_case.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Only A to Z change: digits, marks and the bytes of a UTF-8 letter (here "Ä", C3 84) come through as they were.
TEST(AsciiLower, LowersOnlyTheAsciiCapitals) {
  EXPECT_EQ(AsciiLower("Ships/Laser_2.PNG"), "ships/laser_2.png");
  EXPECT_EQ(AsciiLower("\xC3\x84pfel @[Z]"), "\xC3\x84pfel @[z]");
  EXPECT_EQ(AsciiLower(""), "");
}

}  // namespace
}  // namespace engine
