/*
 * Checks the system clock against the C library and against itself. UTC ticks are compared with
 * std::time, local ticks with UTC ticks under a forced TZ, and the monotonic reading with a short
 * sleep. Each zone lives in its own block, so its destructor restores TZ before the next one
 * starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "platform/clock.h"

namespace platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kDaysTo1970 = 719'162;  // from 0001-01-01 in the proleptic Gregorian calendar

// Sets the time zone for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The value is copied because setenv may invalidate the pointer; m_had tells an unset TZ from
    // an empty one.
    if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (m_had) {
      setenv("TZ", m_old.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string m_old;
  bool m_had = false;
};

TEST(SystemClock, CountsTicksSinceTheFirstDayOfTheCalendar) {
  std::unique_ptr<Clock> clock = MakeSystemClock();
  std::int64_t unixSeconds = static_cast<std::int64_t>(std::time(nullptr));
  std::int64_t utc = clock->UtcTicks();
  // Whole seconds since year 1, less 719,162 days of 86,400 s (62,135,596,800 s), leave Unix
  // seconds.
  EXPECT_NEAR(static_cast<double>(utc / kTicksPerSecond - kDaysTo1970 * 86'400), static_cast<double>(unixSeconds), 2.0);
}

TEST(SystemClock, LocalTimeFollowsTheZone) {
  std::unique_ptr<Clock> clock = MakeSystemClock();
  {
    TimeZone zone("XYZ-3");  // three hours east of Greenwich
    EXPECT_NEAR(static_cast<double>(clock->LocalTicks() - clock->UtcTicks()), 3.0 * 3600 * kTicksPerSecond,
                0.5 * kTicksPerSecond);
  }
  {
    // POSIX counts offsets west of Greenwich as positive, so +5:30 puts local time 19,800 s behind
    // UTC.
    TimeZone zone("XYZ+5:30");
    EXPECT_NEAR(static_cast<double>(clock->LocalTicks() - clock->UtcTicks()), -5.5 * 3600 * kTicksPerSecond,
                0.5 * kTicksPerSecond);
  }
}

TEST(SystemClock, MonotonicSecondsMoveWithRealTimeAndNeverBack) {
  std::unique_ptr<Clock> clock = MakeSystemClock();
  double start = clock->MonotonicSeconds();
  double last = start;
  for (int i = 0; i < 1000; ++i) {
    double now = clock->MonotonicSeconds();
    ASSERT_GE(now, last);
    last = now;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  double slept = clock->MonotonicSeconds() - start;
  EXPECT_GE(slept, 0.029);
  EXPECT_LT(slept, 1.0);
}

}  // namespace
}  // namespace platform
