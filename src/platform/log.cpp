#include "platform/log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {

// Background threads (the font warmer, the picture rasterisers, the effect decoder) log beside the main
// thread, so every use of the state holds one lock. It is recursive and held while listeners run: a
// listener may log or remove itself, and once RemoveLogListener returns its listener is not running and
// never runs again, so an owner may free what it captured.
struct LogState {
  std::recursive_mutex mutex;
  bool verbose = false;
  int nextId = 1;
  std::map<int, std::function<void(const LogLine&)>> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* ColourCode(std::string_view name) {
  static const std::map<std::string_view, const char*> codes = {{"red", "31"},    {"green", "32"}, {"yellow", "33"},
                                                                {"orange", "33"}, {"blue", "34"},  {"cyan", "36"},
                                                                {"white", "37"},  {"grey", "90"},  {"magenta", "35"}};
  auto found = codes.find(name);
  return found == codes.end() ? "37" : found->second;
}

}  // namespace

std::string RichTextToTerminal(std::string_view text, bool colour) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/color" ||
                     tag.starts_with("color=") || tag.starts_with("size=") || tag == "/size";
        if (known) {
          if (colour) {
            if (tag == "b") out += "\033[1m";
            if (tag == "/b" || tag == "/color") out += "\033[0m";
            if (tag.starts_with("color=")) out += std::string("\033[") + ColourCode(tag.substr(6)) + "m";
          }
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

void SetConsoleVerbose(bool verbose) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.verbose = verbose;
}

void Log(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (level <= LogLevel::Warning || state.verbose) {
    static const bool colour = isatty(STDERR_FILENO) != 0;
    static const char* names[] = {"error", "warning", "info", "debug"};
    std::string shown = std::string(names[static_cast<int>(level)]) + ": " + RichTextToTerminal(text, colour) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);  // the whole line in one write
  }
  if (state.listeners.empty()) return;
  LogLine line{level, std::string(text)};
  auto listeners = state.listeners;  // A listener may remove itself while it is called.
  for (auto& [id, listener] : listeners)
    if (state.listeners.contains(id)) listener(line);  // one removed by an earlier listener is not called
}

int AddLogListener(std::function<void(const LogLine&)> listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveLogListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
}

}  // namespace platform
