// The program: parses the command line and runs the game in a window until the player quits.
#include <cstdio>

#include "app/core/application.h"
#include "app/core/options.h"

int main(int argc, char** argv) {
  app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
  if (parsed.exitNow) {
    std::fputs(parsed.message.c_str(), *parsed.exitNow == 0 ? stdout : stderr);
    return *parsed.exitNow;
  }
  if (parsed.options.assetFolder.empty()) parsed.options.assetFolder = app::FindAssetFolder(argv[0]);
  std::string error;
  auto application = app::Application::Create(parsed.options, error);
  if (!application) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return application->RunLoop();
}
