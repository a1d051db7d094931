// The start-up benchmark's baseline: a bare window opened as the game opens its own, with the same
// libraries loaded, drawn once. It prints what the game prints at its first home frame.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Pentacade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0x12, 0x10, 0x2A, 0xFF);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  double sinceLaunch = -1;
  if (const char* launched = std::getenv("PENTACADE_LAUNCH_NS")) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    sinceLaunch =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - std::atoll(launched)) /
        1e6;
  }
  std::printf("first frame: %.1f ms, %.1f MiB resident\n", sinceLaunch, ResidentMiB());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
