#include <gtest/gtest.h>

#include "ball_drop/field/field_rules.h"

namespace ball_drop {
namespace {

TEST(FieldRules, Placeholder) { EXPECT_EQ(RoundEven(2.5), 2); }

}  // namespace
}  // namespace ball_drop
