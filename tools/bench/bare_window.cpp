// A bare SDL window with the game's libraries: opens, draws one frame and leaves, printing its resident memory.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <ctime>
#include <fstream>

// Starts the libraries, presents one cleared frame, then prints the wall-clock time and the
// resident memory, and only then tears everything down in reverse order.
int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  Mix_Init(MIX_INIT_OGG);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Taken where no accelerated renderer with vsync can be had, so the figure then includes a
  // software renderer instead.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 0x12, 0x10, 0x2A, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  long pages = 0, resident = 0;
  // statm counts in pages, total first and resident second: 2560 resident pages of 4096 bytes
  // print as 10.0 MiB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // %09ld pads the nanoseconds, so 5 ms past the second prints as .005000000 and not .5000000.
  std::printf("shown %ld.%09ld\nresident %.1f MiB\n", static_cast<long>(now.tv_sec), now.tv_nsec,
              static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0));
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  Mix_Quit();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
