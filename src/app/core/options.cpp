/*
 * Turns the command line into run options, or into a message with an exit status, and finds the
 * asset and data folders from environment variables and the program's own place. Parsing reads no
 * environment and leaves dataFolder empty when no argument names one. The folder searches use
 * error codes, so a missing path moves on to the next candidate.
 */
#include "app/core/options.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace app {

namespace {
constexpr const char* kHelp =
    "Usage: pentacade [OPTION]...\n"
    "A home screen with one shared economy, and five games that pay into it.\n"
    "\n"
    "  --data-dir DIR  keep progress and settings in DIR\n"
    "  --verbose       show every log line, not only warnings and errors\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n";
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  // Arguments are taken left to right and the first one that ends the run wins: "--bad --help"
  // reports the unknown option with status 2.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      parsed.exitNow = 0;
      parsed.message = kHelp;
      return parsed;
    }
    if (arg == "--version") {
      parsed.exitNow = 0;
      parsed.message = std::string("pentacade ") + PENTACADE_VERSION + "\n";
      return parsed;
    }
    if (arg == "--verbose") {
      parsed.options.verbose = true;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      // Takes the next argument as the folder and steps over it. As the last argument,
      // "--data-dir" fails the i + 1 test and ends as an unknown option.
      parsed.options.dataFolder = argv[++i];
    } else if (arg.starts_with("--data-dir=")) {
      // 11 is the length of "--data-dir=", so "--data-dir=/tmp/x" gives "/tmp/x".
      parsed.options.dataFolder = std::string(arg.substr(11));
    } else {
      parsed.exitNow = 2;
      parsed.message = "pentacade: unknown option '" + std::string(arg) + "' (try --help)\n";
      return parsed;
    }
  }
  return parsed;
}

std::string FindAssetFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A forced folder needs only to be a directory; unlike the later candidates it is not asked for
  // settings.json.
  if (const char* forced = std::getenv("PENTACADE_ASSETS"); forced && fs::is_directory(forced, error)) return forced;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  // Where the link cannot be read, the program's place is worked out from argv0 and the current
  // directory.
  if (error) self = fs::absolute(argv0, error);
  fs::path bin = self.parent_path();
  for (const fs::path& candidate : {bin / "../share/pentacade/assets", bin / "assets"})
    if (fs::is_regular_file(candidate / "settings.json", error)) return fs::weakly_canonical(candidate, error).string();
  if (fs::is_regular_file(fs::path(PENTACADE_SOURCE_ASSETS) / "settings.json", error)) return PENTACADE_SOURCE_ASSETS;
  return {};
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset, here and for HOME below.
  if (xdg && *xdg) return std::string(xdg) + "/pentacade";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/pentacade";
}

}  // namespace app
