#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Levels in falling severity; a sink shows a line when its level is at or above the sink's threshold.
enum class LogLevel { Error, Warning, Info, Debug };

// One log line as it reaches a sink.
struct LogLine {
  LogLevel level;
  std::string text;
};

// Writes one line to the console sink and to every listener. Any thread may log; lines never interleave,
// and listeners are called one line at a time, on the thread that logged.
void Log(LogLevel level, std::string_view text);
inline void LogError(std::string_view text) {
  Log(LogLevel::Error, text);
}
inline void LogWarning(std::string_view text) {
  Log(LogLevel::Warning, text);
}
inline void LogInfo(std::string_view text) {
  Log(LogLevel::Info, text);
}
inline void LogDebug(std::string_view text) {
  Log(LogLevel::Debug, text);
}

// The console shows warnings and errors; verbose shows everything.
void SetConsoleVerbose(bool verbose);

// Turns rich-text tags (<b>, <color=orange>, ...) into terminal colours when colour is true, or drops them.
std::string RichTextToTerminal(std::string_view text, bool colour);

// Adds a listener that sees every line, whatever the console shows; returns an id for RemoveLogListener.
// A listener may log or remove itself, but must not wait for a thread that may be logging.
int AddLogListener(std::function<void(const LogLine&)> listener);
// Once this returns, the listener is not running on any thread and is never called again.
void RemoveLogListener(int id);

}  // namespace platform
