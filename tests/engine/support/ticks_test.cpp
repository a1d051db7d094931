/*
 * Checks the conversion between calendar fields and a tick count that is 0 at the start of year 1,
 * and the weekday, week number and texts derived from it. At builds the instants for the tests, so
 * their expectations rest on ToTicks, which the first test ties to known counts. Random round
 * trips, boundary dates and refused inputs cover the rest.
 */
#include "engine/support/ticks.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

// An impossible date is reported as a failure naming it, and the test goes on with 0. That is also
// a valid instant, so only the expectation tells the two apart.
Ticks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  auto ticks = ToTicks({year, month, day, hour, minute, second, 0});
  EXPECT_TRUE(ticks) << year << "-" << month << "-" << day;
  return ticks.value_or(0);
}

TEST(Ticks, KnownInstantsHaveTheirTickCounts) {
  EXPECT_EQ(At(1, 1, 1), 0);
  EXPECT_EQ(At(1970, 1, 1), kUnixEpochTicks);
  EXPECT_EQ(At(2000, 1, 1), 630822816000000000);
  // The last field counts ticks within the second, so 9,999,999 is the final one before the year
  // 10000.
  EXPECT_EQ(ToTicks({9999, 12, 31, 23, 59, 59, 9999999}).value(), kMaxTicks);
}

TEST(Ticks, CivilTimeRoundTripsAndRefusesImpossibleDates) {
  std::mt19937_64 pick(7);
  std::uniform_int_distribution<Ticks> any(0, kMaxTicks);
  for (int i = 0; i < 20000; ++i) {
    Ticks ticks = any(pick);
    ASSERT_EQ(ToTicks(FromTicks(ticks)), ticks);
  }
  EXPECT_EQ(FromTicks(At(2024, 2, 29, 23, 59, 59)), (CivilTime{2024, 2, 29, 23, 59, 59, 0}));
  EXPECT_EQ(FromTicks(At(2000, 12, 31)).day, 31);
  EXPECT_EQ(FromTicks(kMaxTicks).year, 9999);
  // 1900 is no leap year, since a century must divide by 400. The later entries each put one field
  // just outside its range, such as hour 24 or day 0.
  for (CivilTime bad : {CivilTime{1900, 2, 29}, CivilTime{2023, 2, 29}, CivilTime{2024, 4, 31}, CivilTime{0, 1, 1},
                        CivilTime{10000, 1, 1}, CivilTime{2024, 13, 1}, CivilTime{2024, 1, 0},
                        CivilTime{2024, 1, 1, 24}, CivilTime{2024, 1, 1, 0, 60}, CivilTime{2024, 1, 1, 0, 0, 0, -1}}) {
    EXPECT_FALSE(ToTicks(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
  }
}

TEST(Ticks, DayOfWeekAndDayOfYear) {
  EXPECT_EQ(DayOfWeek(At(1, 1, 1)), Weekday::Monday);
  EXPECT_EQ(DayOfWeek(At(2026, 3, 14, 21, 15)), Weekday::Saturday);
  EXPECT_EQ(DayOfWeek(At(2000, 2, 29)), Weekday::Tuesday);
  // 31 days of January, 28 of February and 14 of March make 73.
  EXPECT_EQ(DayOfYear(At(2026, 3, 14)), 73);
  EXPECT_EQ(DayOfYear(At(2024, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(At(2023, 12, 31, 23, 59)), 365);
}

TEST(Ticks, WeeksCountFromTheWeekHoldingTheFirstOfJanuary) {
  struct Case {
    int year, month, day, week;
  };
  // Monday starts a week; week 1 holds 1 January however few of its days fall in the year.
  const Case cases[] = {
      {2026, 1, 1, 1}, {2026, 1, 4, 1}, {2026, 1, 5, 2},    {2026, 12, 31, 53},  // a Thursday start
      {2024, 1, 1, 1}, {2024, 1, 7, 1}, {2024, 1, 8, 2},    {2024, 12, 31, 53},  // a Monday start
      {2012, 1, 1, 1}, {2012, 1, 2, 2}, {2012, 12, 31, 54},                      // a leap year from a Sunday
  };
  // In 2012 week 1 is Sunday 1 January alone. Weeks 2 to 53 take the next 364 days, so Monday 31
  // December opens week 54.
  for (const auto& c : cases) {
    EXPECT_EQ(WeekOfYear(At(c.year, c.month, c.day, 12)), c.week) << c.year << "-" << c.month << "-" << c.day;
  }
  // With weeks starting on Sunday, 1 January 2012 opens a full week, so week 2 begins on the 8th
  // instead of the 2nd.
  EXPECT_EQ(WeekOfYear(At(2012, 1, 1), Weekday::Sunday), 1);
  EXPECT_EQ(WeekOfYear(At(2012, 1, 8), Weekday::Sunday), 2);
}

TEST(Ticks, DateTextsHaveOneFixedFormAndReadBack) {
  Ticks t = At(2026, 3, 14, 21, 15, 7);
  EXPECT_EQ(DateTimeText(t), "2026-03-14T21:15:07");
  // The offset is in minutes and only labels the text: the clock time is not shifted by it, and
  // reading the text back ignores it in the same way.
  EXPECT_EQ(DateTimeText(t, 60), "2026-03-14T21:15:07+01:00");
  EXPECT_EQ(DateTimeText(t, -330), "2026-03-14T21:15:07-05:30");
  EXPECT_EQ(ParseDateTimeText("2026-03-14T21:15:07+01:00"), t);
  EXPECT_EQ(ParseDateTimeText("2026-03-14 21:15:07"), t);
  EXPECT_EQ(ParseDateTimeText("2026-03-14"), At(2026, 3, 14));
  EXPECT_EQ(ParseDateTimeText("2026-03-14T21:15"), At(2026, 3, 14, 21, 15));
  EXPECT_EQ(ParseDateTimeText("2026-03-14T21:15:07.5Z"), t + kTicksPerSecond / 2);
  EXPECT_EQ(DateOnly(t), At(2026, 3, 14));
  // Fields need their full width, and a part once begun must be complete: a bare T, a +1 or a dot
  // without digits is refused.
  for (const char* bad : {"", "2026-3-14", "2026-02-30", "2026-03-14T", "2026-03-14T25:00", "2026-03-14x", "14/03/2026",
                          "2026-03-14T21:15+1", "2026-03-14T21:15:07."}) {
    EXPECT_FALSE(ParseDateTimeText(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
