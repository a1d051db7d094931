#include "engine/support/split.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

// Blank fields keep their places, at either end and between separators, so columns never shift.
TEST(Split, KeepsEveryPieceBlankOnesIncluded) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(Split("a|b|c", '|'), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Split("|a||", '|'), (Pieces{"", "a", "", ""}));
  EXPECT_EQ(Split("", '|'), (Pieces{""}));
  EXPECT_EQ(Split("no separator", '|'), (Pieces{"no separator"}));
}

}  // namespace
}  // namespace engine
