/*
 * Compares finished strings in two tables to pin what Format makes of numbered placeholders and
 * their number patterns. The first table holds the forms that must be filled, the second those
 * that must come back as written. Each string is built while its table is initialised, so a
 * failing row shows as two differing texts.
 */
#include "engine/support/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Format, FillsEveryFormTheGamesUse) {
  struct Case {
    std::string got, expected;
  };
  // Halves round away from zero, as -1234.5 to -1,235 and 2.5 to 3 show, but on the value the
  // double really holds: 1.005 is stored slightly below that, so two places give 1.00. A result
  // that rounds to zero loses its minus sign.
  const Case cases[] = {
      {Format("{0}", 5), "5"},
      {Format("{0} of {1}", "three", 4), "three of 4"},
      {Format("{0}", 37.5f), "37.5"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0:n0}", 1234567), "1,234,567"},
      {Format("{0:N0}", -1234.5), "-1,235"},
      {Format("{0:N0}", 999), "999"},
      {Format("{0:N0}", std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807"},
      {Format("{0:N1}", 1234.56), "1,234.6"},
      {Format("{0:0000000}", 12), "0000012"},
      {Format("level_{0:0000000}", 1), "level_0000001"},
      {Format("{0:00}:{1:00}:{2:00}", 5, 0, 59), "05:00:59"},
      {Format("_{0:00}", 150), "_150"},
      {Format("{0:0.0} ms ({1:0.} fps)", 16.66f, 60.02f), "16.7 ms (60 fps)"},
      {Format("{0:P1}", 0.1234f), "12.3%"},
      {Format("{0:P1}", 1), "100.0%"},
      {Format("{0:F1}", 2.25), "2.3"},
      {Format("{0:F2}", 1.005), "1.00"},
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F0}", -0.4), "0"},
      {Format("{0:F1}", 7), "7.0"},
      {Format("{0:D2}", 7), "07"},
      {Format("{0:D2}", -7), "-07"},
      {Format("{0:#,##0}", 1234567), "1,234,567"},
      {Format("{0:0.##}", 1.5), "1.5"},
      {Format("{0:0.##}", 2.0), "2"},
      {Format("{0:n0}", "text"), "text"},
      {Format("{{0}} is {0}", 1), "{0} is 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.got, c.expected);
}

TEST(Format, ABadPlaceholderStaysAsWritten) {
  // An index past the arguments, an unknown pattern or D on a fraction leaves the placeholder
  // standing, and a good placeholder later in the text is still filled.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}", 1), "{1}"},
      {Format("{0:Q}", 1), "{0:Q}"},
      {Format("{0:D2}", 1.5), "{0:D2}"},
      {Format("{0:0.0.0}", 1.5), "{0:0.0.0}"},
      {Format("{x} {-1} {}", 1), "{x} {-1} {}"},
      {Format("{0", 1), "{0"},
      {Format("a } b {0}", 1), "a } b 1"},
      {Format("{ {0}", 1), "{ 1"},
      {Format("{0:N100}", 1), "{0:N100}"},
      {Format("no arguments {0}"), "no arguments {0}"},
  };
  for (const auto& [got, expected] : cases)
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace engine
