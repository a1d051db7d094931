#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Time as 100-nanosecond ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
// Ticks at 1970-01-01 00:00, for turning Unix time into ticks.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the end of the range.
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

// Days of the week, Sunday first, as their usual numbers.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A civil date and time of day; year 1..9999, month 1..12, day 1..31, hour 0..23, minute and second
// 0..59, fraction the ticks within the second (0..9 999 999).
struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  bool operator==(const CivilTime&) const = default;
};

bool IsLeapYear(int year);
// Days in the month of that year (28..31); 0 for a month out of range.
int DaysInMonth(int year, int month);

// The ticks of a civil time; nothing when a field is out of range (30 February, hour 24, year 0).
std::optional<Ticks> ToTicks(const CivilTime& time);
// The civil time of ticks in 0..kMaxTicks.
CivilTime FromTicks(Ticks ticks);

Weekday DayOfWeek(Ticks ticks);
// 1 for 1 January, up to 366.
int DayOfYear(Ticks ticks);
// Week of the year (1..54) where week 1 is the one holding 1 January and weeks start on firstDay.
int WeekOfYear(Ticks ticks, Weekday firstDay = Weekday::Monday);
// Midnight at the start of the same day.
Ticks DateOnly(Ticks ticks);

// The fixed stored form of a local date and time: "2026-03-14T21:15:00", with "+01:00" (the offset from
// UTC in minutes) when utcOffsetMinutes is given. Independent of the locale.
std::string DateTimeText(Ticks ticks, std::optional<int> utcOffsetMinutes = std::nullopt);
// Reads "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm", ":ss" and ".fffffff", and an offset
// ("Z", "+hh:mm", "-hh:mm") that is read and ignored: the ticks of the local date and time as written.
std::optional<Ticks> ParseDateTimeText(std::string_view text);

}  // namespace engine
