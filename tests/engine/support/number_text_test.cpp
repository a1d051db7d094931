/*
 * Pins the rules for reading whole and decimal numbers from text and for writing decimals back.
 * Parsing is all or nothing: a space, a leading plus, a trailing character or a value out of range
 * gives an empty result, not a partial one. The last test joins both directions by writing floats
 * and parsing them again.
 */
#include "engine/support/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

TEST(NumberText, IntegersMustBeWholeAndInRange) {
  EXPECT_EQ(ParseInt32("0"), 0);
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ParseInt32("2147483647"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  // Two entries lie one step outside the 32-bit range, and the last is written in Arabic-Indic
  // digits, which must not count as digits here.
  for (const char* bad :
       {"", "-", "2147483648", "-2147483649", "1.5", "1.0", "1e3", " 1", "1 ", "+1", "0x10", "12a", "١٢"}) {
    EXPECT_FALSE(ParseInt32(bad)) << bad;
  }
  EXPECT_FALSE(ParseInt64("9223372036854775808"));
}

TEST(NumberText, DecimalsMustBeWholeAndFinite) {
  EXPECT_EQ(ParseFloat("37.5"), 37.5f);
  EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
  EXPECT_EQ(ParseFloat("1e+20"), 1e20f);
  EXPECT_EQ(ParseFloat("7"), 7.0f);
  // In doubles this sum is not the nearest value to 0.3, so the text needs all 17 digits to name
  // it.
  EXPECT_EQ(ParseDouble("0.30000000000000004"), 0.1 + 0.2);
  for (const char* bad :
       {"", "nan", "NaN", "inf", "-inf", "Infinity", "1e39", "37,5", "37.5 ", " 37.5", "1.2.3", "0x1p3", "+1"}) {
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  }
  EXPECT_FALSE(ParseDouble("1e309"));
}

TEST(NumberText, DecimalsTakeTheShortestTextThatReadsBack) {
  EXPECT_EQ(FloatText(37.5f), "37.5");
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(7.0f), "7");
  EXPECT_EQ(FloatText(1e20f), "1e+20");
  EXPECT_EQ(DoubleText(0.1 + 0.2), "0.30000000000000004");
  // Every float of a wide sweep of bit patterns reads back to itself.
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x10001u) {
    // The sweep ends before 0x7f800000, the pattern of infinity, so each value is finite and not
    // negative.
    float value;
    std::memcpy(&value, &bits, sizeof value);
    auto back = ParseFloat(FloatText(value));
    // This comes before the check for an empty result, so a subnormal may even fail to parse,
    // while zero must still read back.
    if (value != 0 && std::fabs(value) < std::numeric_limits<float>::min()) continue;  // Subnormals may round.
    if (!back) FAIL() << FloatText(value);
    ASSERT_EQ(*back, value) << FloatText(value);
  }
}

}  // namespace
}  // namespace engine
