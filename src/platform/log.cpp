#include "platform/log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace platform {
namespace {

struct LogState {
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
  State().verbose = verbose;
}

void Log(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (level <= LogLevel::Warning || state.verbose) {
    static const bool colour = isatty(STDERR_FILENO) != 0;
    static const char* names[] = {"error", "warning", "info", "debug"};
    std::string shown = RichTextToTerminal(text, colour);
    std::fprintf(stderr, "%s: %s\n", names[static_cast<int>(level)], shown.c_str());
  }
  if (state.listeners.empty()) return;
  LogLine line{level, std::string(text)};
  auto listeners = state.listeners;  // A listener may remove itself while it is called.
  for (auto& [id, listener] : listeners)
    listener(line);
}

int AddLogListener(std::function<void(const LogLine&)> listener) {
  LogState& state = State();
  int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveLogListener(int id) {
  State().listeners.erase(id);
}

}  // namespace platform
