#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace app {

// How a run of the application is set up, from the command line or by a test.
struct Options {
  std::string dataFolder;   // empty: $XDG_DATA_HOME/pentacade (or ~/.local/share/pentacade)
  std::string assetFolder;  // empty: found beside the program
  bool verbose = false;
  bool headless = false;
  bool drawPixels = true;  // headless only; false takes every draw and keeps no pixel, for long runs
  platform::SizeI size{540, 960};
  std::uint64_t seed = 0;                  // 0: from the clock
  std::optional<std::int64_t> localTicks;  // a simulated clock starting here, for repeatable runs
};

// What the command line asked for: run, or print and leave with a status.
struct ParsedCommandLine {
  Options options;
  std::optional<int> exitNow;
  std::string message;  // printed before leaving: help, version or one line of error
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

// The folder holding settings.json and the art, beside the program or in the source tree; "" if none.
std::string FindAssetFolder(const char* argv0);
// $XDG_DATA_HOME/pentacade, or ~/.local/share/pentacade.
std::string DefaultDataFolder();

}  // namespace app
