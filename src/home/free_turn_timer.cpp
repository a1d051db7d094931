/*
 * Splits a span of ticks into clock parts, builds the due test and the countdown text on them, and
 * checks a stored tick count before use.
 */
#include "home/free_turn_timer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/support/number_text.h"

namespace home {

SpanParts PartsOf(engine::Ticks span) {
  engine::Ticks seconds = span / engine::kTicksPerSecond;  // truncates towards zero, as the span's parts do
  return {static_cast<int>((seconds / 3600) % 24), static_cast<int>((seconds / 60) % 60),
          static_cast<int>(seconds % 60)};
}

// An overdue span has parts of 0 or less, so it counts as due; so does 0.9 s, whose seconds
// truncate to 0.
bool FreeTurnDue(engine::Ticks remaining) {
  SpanParts parts = PartsOf(remaining);
  return parts.hours <= 0 && parts.minutes <= 0 && parts.seconds <= 0;
}

std::string CountdownText(engine::Ticks remaining) {
  SpanParts parts = PartsOf(remaining);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.hours, parts.minutes, parts.seconds);
  return text;
}

std::optional<engine::Ticks> ParseLastTurn(std::string_view stored) {
  std::optional<std::int64_t> ticks = engine::ParseInt64(stored);
  if (!ticks || *ticks < 0 || *ticks > engine::kMaxTicks) return std::nullopt;
  return *ticks;
}

}  // namespace home
