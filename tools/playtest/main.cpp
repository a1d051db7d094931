// playtest: runs the whole application with no window on a simulated clock, one command a line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/scene/engine.h"
#include "engine/support/ticks.h"

namespace {

constexpr const char* kUsage =
    "Usage: playtest [--data-dir DIR] [--seed N] [--size 540x960] [--clock 2026-03-14T21:15:00] [--verbose] "
    "[--no-pixels] [SCRIPT]\n"
    "  --no-pixels  every frame is laid out and drawn to a device that keeps no pixels: much faster, for long runs; "
    "shot writes a blank picture\n";

// Returns 2 so that `return Usage(...)` ends main with a status distinct from 1, which stands for
// a failed start or run.
int Usage(const char* problem) {
  std::fprintf(stderr, "playtest: %s\n%s", problem, kUsage);
  return 2;
}

// Sets the simulated clock from a time like 2026-03-14T21:15:00; false when the text is no such time.
bool ReadClock(const char* text, app::Options& options) {
  options.localTicks = engine::ParseDateTimeText(text);
  return options.localTicks.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  options.headless = true;
  // With the seed and clock fixed here, runs without options start from the same values instead of
  // the time of day.
  options.seed = 1;
  options.localTicks = engine::ParseDateTimeText("2026-03-14T21:15:00");
  std::string script;
  std::string temporary;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option that needs a value but comes last fails its own branch below, so a bare `--seed`
    // ends as "unknown option --seed".
    bool hasValue = i + 1 < argc;
    if (arg == "--help") return std::printf("%s", kUsage), 0;
    if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--no-pixels") {
      options.drawPixels = false;
    } else if (arg == "--data-dir" && hasValue) {
      options.dataFolder = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--size" && hasValue) {
      // "540x960" fills both fields and sscanf returns 2; "540" returns 1 and is refused, as is a
      // zero or negative side.
      if (std::sscanf(argv[++i], "%dx%d", &options.size.w, &options.size.h) != 2 || options.size.w <= 0 ||
          options.size.h <= 0)
        return Usage("--size takes WIDTHxHEIGHT");
    } else if (arg == "--clock" && hasValue) {
      if (!ReadClock(argv[++i], options)) return Usage("--clock takes a time like 2026-03-14T21:15:00");
    } else if (arg.starts_with("--")) {
      return Usage(("unknown option " + arg).c_str());
    } else {
      script = arg;
    }
  }
  if (options.dataFolder.empty()) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a pointer
    // to a literal.
    char pattern[] = "/tmp/playtest-XXXXXX";
    if (!mkdtemp(pattern)) return Usage("cannot make a temporary data folder");
    // `temporary` stays empty when --data-dir was given, which keeps the caller's folder from
    // being removed at the end.
    temporary = options.dataFolder = pattern;
  }
  std::string error;
  auto application = app::Application::Create(options, error);
  if (!application) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  app::Driver driver(*application);
  driver.Frame();  // the first frame builds the first scene
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) return Usage(("cannot read " + script).c_str());
  }
  std::istream& in = script.empty() ? std::cin : file;
  bool failed = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // endl flushes, so a program feeding commands through a pipe can read each answer before
    // sending the next.
    std::cout << driver.Execute(line) << std::endl;
    if (!driver.LastOk()) {
      failed = true;
      // A script stops at its first failed command; standard input reads on, though the exit
      // status will still be 1.
      if (!script.empty()) break;
    }
  }
  if (driver.CaughtErrors() > 0) failed = true;
  // Destroys the application while its data folder still exists; the removal comes after.
  application.reset();
  if (!temporary.empty()) {
    // The error_code overload reports a failed removal here instead of throwing, so cleanup cannot
    // change the exit status.
    std::error_code ignored;
    std::filesystem::remove_all(temporary, ignored);
  }
  return failed ? 1 : 0;
}
