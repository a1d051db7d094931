#pragma once
#include <cstdint>
#include <memory>

namespace platform {

// Time as the system and its games see it. Ticks are 100 ns since 0001-01-01T00:00:00, as calendars count them.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds from an arbitrary start, never going back; drives frames.
  virtual double MonotonicSeconds() const = 0;
  // The local date and time in ticks.
  virtual std::int64_t LocalTicks() const = 0;
  // The same moment in UTC, in ticks.
  virtual std::int64_t UtcTicks() const = 0;
};

// The real clock of the machine.
std::unique_ptr<Clock> MakeSystemClock();

// A clock that only moves when told: tests and the playtest driver use it so runs repeat exactly.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t localTicks, std::int64_t utcOffsetTicks = 0)
      : m_localTicks(localTicks), m_utcOffset(utcOffsetTicks) {}
  double MonotonicSeconds() const override { return m_seconds; }
  std::int64_t LocalTicks() const override { return m_localTicks; }
  std::int64_t UtcTicks() const override { return m_localTicks - m_utcOffset; }
  // Moves both the monotonic and the calendar time forward.
  void Advance(double seconds) {
    m_seconds += seconds;
    m_localTicks += static_cast<std::int64_t>(seconds * 1e7);
  }
  // Sets the calendar time alone, as a user changing the device's date would.
  void SetLocalTicks(std::int64_t ticks) { m_localTicks = ticks; }

 private:
  double m_seconds = 0;
  std::int64_t m_localTicks;
  std::int64_t m_utcOffset;
};

}  // namespace platform
