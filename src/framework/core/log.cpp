/*
 * Filters messages by level, builds one rich-text line for each that passes and sends it to the
 * platform's error, warning or info output. The clock lives in a function-local static and is
 * asked only after the filter has let a message through.
 */
#include "framework/core/log.h"

#include "engine/support/ticks.h"
#include "platform/log.h"

namespace QIB {
namespace {

Log::LocalClock& Clock() {
  static Log::LocalClock clock;
  return clock;
}

}  // namespace

void Log::SetClock(LocalClock clock) {
  Clock() = std::move(clock);
}

std::string_view Log::LevelName(Level level) {
  switch (level) {
    case Level::Fatal:
      return "Fatal";
    case Level::Error:
      return "Error";
    case Level::Warn:
      return "Warn";
    case Level::Info:
      return "Info";
    case Level::Trace:
      return "Trace";
  }
  return "Trace";
}

std::string Log::FormatLine(Level level, std::string_view message, std::int64_t localTicks) {
  // Times before the epoch are clamped to 0.
  std::int64_t ticks = localTicks < 0 ? 0 : localTicks;
  engine::CivilTime now = engine::FromTicks(ticks);
  // The fraction is the part of the second in ticks. The numbers are not padded, so minute 5,
  // second 7 and 30 ms read "5:7:30".
  long millisecond = static_cast<long>(now.fraction / engine::kTicksPerMillisecond);
  // The stray ")" and "]" belong to the line's long-standing form, which log readers match.
  std::string line = "<b><color=orange>[Marmote]</color></b> " + std::to_string(now.minute) + ":" +
                     std::to_string(now.second) + ":" + std::to_string(millisecond) + ") - " +
                     std::string(LevelName(level)) + "]";
  line += " <color=";
  line += level == Level::Info ? "00FFFF" : "FFFFFF";
  line += ">";
  line += message;
  line += "</color>";
  // Info lines get a second colour tag around the whole line, prefix included.
  if (level == Level::Info) line = "<color=cyan>" + line + "</color>";
  return line;
}

void Log::LogImpl(Level level, std::string_view message, Arguments /*args*/) {
  // Larger values are more talkative: with Warn (2) set, Info (3) stops here while Error (1) goes
  // on.
  if (s_level < level) return;
  std::int64_t ticks = Clock() ? Clock()() : 0;
  std::string line = FormatLine(level, message, ticks);
  switch (level) {
    case Level::Fatal:
    case Level::Error:
      platform::LogError(line);
      break;
    case Level::Warn:
      platform::LogWarning(line);
      break;
    case Level::Info:
    case Level::Trace:
      platform::LogInfo(line);
      break;
  }
}

}  // namespace QIB
