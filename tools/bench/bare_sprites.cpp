// The baseline of the frame benchmark: bare SDL drawing N alpha-blended sprites a frame into a 540 x 960
// surface with the software renderer, as the game draws with no GPU. Prints the median and 99th percentile.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

int main(int argc, char** argv) {
  int sprites = argc > 1 ? std::atoi(argv[1]) : 200;
  int frames = argc > 2 ? std::atoi(argv[2]) : 300;
  if (SDL_Init(0) != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  // A round, soft-edged 64 x 64 sprite, like the games' balls and blocks.
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* pixels = static_cast<Uint32*>(art->pixels);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int dx = x - 32, dy = y - 32;
      Uint32 alpha = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
      pixels[y * 64 + x] = (alpha << 24) | 0x00C08040;
    }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, art);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::mt19937 pick(7);
  std::vector<double> ms;
  for (int frame = 0; frame < frames; ++frame) {
    auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(renderer, 0x12, 0x10, 0x2A, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < sprites; ++i) {
      SDL_FRect at{static_cast<float>(pick() % 540), static_cast<float>(pick() % 960), 48, 48};
      SDL_SetTextureColorMod(texture, static_cast<Uint8>(pick()), 200, 255);
      if (i % 4 == 0) {
        SDL_RenderCopyExF(renderer, texture, nullptr, &at, static_cast<double>(pick() % 360), nullptr, SDL_FLIP_NONE);
      } else {
        SDL_RenderCopyF(renderer, texture, nullptr, &at);
      }
    }
    SDL_RenderPresent(renderer);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("sprites %d median %.3f p99 %.3f\n", sprites, ms[ms.size() / 2],
              ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(art);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
  return 0;
}
