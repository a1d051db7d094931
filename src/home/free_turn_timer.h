#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/support/ticks.h"

namespace home {

// The hours, minutes and seconds of a span of ticks, as a calendar's time span gives them: each truncated
// towards zero, days not counted.
struct SpanParts {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
SpanParts PartsOf(engine::Ticks span);

// A free turn is due once the parts of what remains are all 0 or less.
bool FreeTurnDue(engine::Ticks remaining);
// What remains as "HH:MM:SS", two digits each.
std::string CountdownText(engine::Ticks remaining);

// The stored time of the last free turn: digits of a tick count. Anything else counts as missing.
std::optional<engine::Ticks> ParseLastTurn(std::string_view stored);

}  // namespace home
