/*
 * Converts between tick counts, civil date fields and stored date text, using integer arithmetic
 * alone. ToTicks checks the ranges of the fields, and the text parser relies on it for that.
 * FromTicks goes the other way without checking its input, and the day, week and formatting
 * functions build on it. The small text readers share a position, which Digits and Take move only
 * when they succeed.
 */
#include "engine/support/ticks.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the first of January of the year.
std::int64_t DaysBeforeYear(int year) {
  // y is the number of whole years already past. Each fourth one adds a day, except centuries not
  // divisible by 400: for 2001, y = 2000 gives 730000 + 500 - 20 + 5 = 730485.
  std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// Days of the year before the month starts. The month indexes the table unchecked, so it must be
// 1..12.
int DaysBeforeMonth(int year, int month) {
  static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kBefore[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

// Reads exactly count digits at pos; advances pos.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return value;
}

bool Take(std::string_view text, size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

bool ReadOffset(std::string_view text, size_t& pos) {
  if (Take(text, pos, 'Z')) return true;
  // With neither 'Z' nor a sign there is no offset, which is accepted only at the end of the text.
  if (!Take(text, pos, '+') && !Take(text, pos, '-')) return pos == text.size();
  auto hours = Digits(text, pos, 2);
  // Missing or malformed minutes become 60, which fails the same test as minutes out of range.
  return hours && *hours <= 14 && Take(text, pos, ':') && Digits(text, pos, 2).value_or(60) < 60;
}

}  // namespace

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<Ticks> ToTicks(const CivilTime& t) {
  // The month needs no test of its own: DaysInMonth gives 0 for a bad one, so no day passes. This
  // has to come before DaysBeforeMonth, which would index outside its table.
  if (t.year < 1 || t.year > 9999 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) return std::nullopt;
  if (t.fraction < 0 || t.fraction >= kTicksPerSecond) return std::nullopt;
  std::int64_t days = DaysBeforeYear(t.year) + DaysBeforeMonth(t.year, t.month) + t.day - 1;
  return days * kTicksPerDay + t.hour * kTicksPerHour + t.minute * kTicksPerMinute + t.second * kTicksPerSecond +
         t.fraction;
}

CivilTime FromTicks(Ticks ticks) {
  std::int64_t days = ticks / kTicksPerDay;
  // 146 097 days make 400 years; then centuries, four-year spans and years, the last of each one longer.
  std::int64_t n400 = days / 146097, rest = days % 146097;
  // The cap matters on the last day of a 400-year cycle: for 2000-12-31 rest is 146096, and 146096
  // / 36524 gives 4, a century too many. Capped at 3, the extra day stays in rest.
  std::int64_t n100 = std::min<std::int64_t>(rest / 36524, 3);
  rest -= n100 * 36524;
  std::int64_t n4 = rest / 1461;
  rest %= 1461;
  // The same cap for the last day of a leap year, where 1460 / 365 would give 4 and move 31
  // December into the next year.
  std::int64_t n1 = std::min<std::int64_t>(rest / 365, 3);
  rest -= n1 * 365;
  CivilTime t;
  t.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int dayInYear = static_cast<int>(rest);
  t.month = 1;
  // dayInYear counts from 0, so a month whose start equals it has already begun; the loop stops at
  // the last month begun.
  while (t.month < 12 && DaysBeforeMonth(t.year, t.month + 1) <= dayInYear)
    ++t.month;
  t.day = dayInYear - DaysBeforeMonth(t.year, t.month) + 1;
  Ticks inDay = ticks % kTicksPerDay;
  t.hour = static_cast<int>(inDay / kTicksPerHour);
  t.minute = static_cast<int>(inDay / kTicksPerMinute % 60);
  t.second = static_cast<int>(inDay / kTicksPerSecond % 60);
  t.fraction = inDay % kTicksPerSecond;
  return t;
}

Weekday DayOfWeek(Ticks ticks) {
  // 0001-01-01 was a Monday.
  return static_cast<Weekday>((ticks / kTicksPerDay + 1) % 7);
}

int DayOfYear(Ticks ticks) {
  CivilTime t = FromTicks(ticks);
  return DaysBeforeMonth(t.year, t.month) + t.day;
}

int WeekOfYear(Ticks ticks, Weekday firstDay) {
  Ticks newYear = DateOnly(ticks) - (DayOfYear(ticks) - 1) * kTicksPerDay;
  // Days of the first, partial week that come before 1 January.
  int lead = (static_cast<int>(DayOfWeek(newYear)) - static_cast<int>(firstDay) + 7) % 7;
  // 1 January 2026 is a Thursday, so with weeks from Monday lead is 3. Sunday the 4th gives (3 +
  // 3) / 7 + 1 = 1, and Monday the 5th gives (4 + 3) / 7 + 1 = 2.
  return (DayOfYear(ticks) - 1 + lead) / 7 + 1;
}

Ticks DateOnly(Ticks ticks) {
  return ticks - ticks % kTicksPerDay;
}

std::string DateTimeText(Ticks ticks, std::optional<int> utcOffsetMinutes) {
  CivilTime t = FromTicks(ticks);
  char text[40];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
  std::string out(text, static_cast<size_t>(length));
  if (utcOffsetMinutes) {
    int offset = *utcOffsetMinutes;
    // The sign is taken off before the split, so -90 becomes "-01:30" instead of two negative
    // parts.
    char sign = offset < 0 ? '-' : '+';
    offset = offset < 0 ? -offset : offset;
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, offset / 60 % 100, offset % 60);
    out += text;
  }
  return out;
}

// Reads the fields from left to right and leaves their ranges to ToTicks: "2026-02-30" gets
// through the reading and is refused at the end. An offset is looked for only after a time, so a
// bare date must end at its day.
std::optional<Ticks> ParseDateTimeText(std::string_view text) {
  size_t pos = 0;
  CivilTime t;
  auto year = Digits(text, pos, 4);
  if (!year || !Take(text, pos, '-')) return std::nullopt;
  auto month = Digits(text, pos, 2);
  if (!month || !Take(text, pos, '-')) return std::nullopt;
  auto day = Digits(text, pos, 2);
  if (!day) return std::nullopt;
  t.year = *year, t.month = *month, t.day = *day;
  if (Take(text, pos, 'T') || Take(text, pos, ' ')) {
    auto hour = Digits(text, pos, 2);
    if (!hour || !Take(text, pos, ':')) return std::nullopt;
    auto minute = Digits(text, pos, 2);
    if (!minute) return std::nullopt;
    t.hour = *hour, t.minute = *minute;
    if (Take(text, pos, ':')) {
      auto second = Digits(text, pos, 2);
      if (!second) return std::nullopt;
      t.second = *second;
      if (Take(text, pos, '.')) {
        size_t start = pos;
        // Seven digits reach the size of one tick. An eighth is left unread, and ReadOffset then
        // refuses the text.
        while (pos < text.size() && pos - start < 7 && text[pos] >= '0' && text[pos] <= '9')
          ++pos;
        if (pos == start) return std::nullopt;
        std::int64_t fraction = 0;
        std::from_chars(text.data() + start, text.data() + pos, fraction);
        // Scales a short fraction up to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5 000 000, half a second.
        for (size_t i = pos - start; i < 7; ++i)
          fraction *= 10;
        t.fraction = fraction;
      }
    }
    if (!ReadOffset(text, pos)) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  return ToTicks(t);
}

}  // namespace engine
