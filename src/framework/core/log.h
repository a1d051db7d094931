#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace QIB {

// The Ricochet game's one logging facility: lines filtered by a global level, coloured with rich-text tags
// and stamped with the local time, written to the engine's console.
class Log {
 public:
  // A larger value is a more talkative level.
  enum class Level : std::int32_t { Fatal = 0, Error = 1, Warn = 2, Info = 3, Trace = 4 };
  // The caller builds the finished message; the list is accepted and never read.
  using Arguments = std::initializer_list<std::string_view>;
  // The local time in 100 ns ticks since 0001-01-01, handed in so a run repeats.
  using LocalClock = std::function<std::int64_t()>;

  Log() = delete;
  // Sets the highest level that is written.
  static void SetLevel(Level level) { s_level = level; }
  static Level GetLevel() { return s_level; }
  // Hands in the local clock; without one, lines are stamped 0:0:0.
  static void SetClock(LocalClock clock);

  static void Fatal(std::string_view message, Arguments args = {}) { LogImpl(Level::Fatal, message, args); }
  static void Error(std::string_view message, Arguments args = {}) { LogImpl(Level::Error, message, args); }
  static void Warning(std::string_view message, Arguments args = {}) { LogImpl(Level::Warn, message, args); }
  static void Info(std::string_view message, Arguments args = {}) { LogImpl(Level::Info, message, args); }
  static void Trace(std::string_view message, Arguments args = {}) { LogImpl(Level::Trace, message, args); }
  // The shared writer behind the five above.
  static void LogImpl(Level level, std::string_view message, Arguments args);
  // The whole line as it reaches the console, for a time given in ticks.
  static std::string FormatLine(Level level, std::string_view message, std::int64_t localTicks);
  static std::string_view LevelName(Level level);

 private:
  static inline Level s_level = Level::Trace;
};

}  // namespace QIB
