/*
 * Supplies elapsed seconds from the steady clock, which calendar changes do not move, and calendar
 * time in ticks of 100 nanoseconds.
 */
#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace platform {
namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t UtcTicks() const override {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  }
  std::int64_t LocalTicks() const override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so a zone one hour ahead adds 3,600 * 10,000,000 =
    // 36,000,000,000 ticks.
    return UtcTicks() + static_cast<std::int64_t>(local.tm_gmtoff) * 10'000'000;
  }
};

}  // namespace

std::unique_ptr<Clock> MakeSystemClock() {
  return std::make_unique<SystemClock>();
}

}  // namespace platform
