// The baseline of the frame benchmark: bare SDL drawing into a 540 x 960 surface with the software renderer,
// as the game draws with no GPU. Prints the median and 99th percentile of a frame.
//
//   bench_bare_sprites N FRAMES          N alpha-blended, partly turned 48-pixel sprites a frame
//   bench_bare_sprites --frame LOG FRAMES  the heaviest frame of a game's draw log (tools/bench/draw_log.cpp):
//                                        the same pictures at their own sizes, stretched to the sizes and
//                                        places drawn, tinted and blended as logged; the same fills and
//                                        triangles. Each picture is stretched on every draw, as plain SDL does.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A round, soft-edged picture of the given size, like the games' balls and blocks.
SDL_Texture* RoundPicture(SDL_Renderer* renderer, int width, int height) {
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* pixels = static_cast<Uint32*>(art->pixels);
  float rx = static_cast<float>(width) / 2, ry = static_cast<float>(height) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float dx = (static_cast<float>(x) - rx) / rx, dy = (static_cast<float>(y) - ry) / ry;
      Uint32 alpha = dx * dx + dy * dy < 0.88f ? 255 : 0;
      pixels[y * (art->pitch / 4) + x] = (alpha << 24) | 0x00C08040;
    }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, art);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(art);
  return texture;
}

// One frame's draws, replayed against a renderer.
using Frame = std::vector<std::function<void(SDL_Renderer*)>>;

class Pictures {
 public:
  explicit Pictures(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~Pictures() {
    for (auto& [size, texture] : m_made)
      SDL_DestroyTexture(texture);
  }
  SDL_Texture* Of(int width, int height) {
    auto& texture = m_made[{width, height}];
    if (!texture) texture = RoundPicture(m_renderer, width, height);
    return texture;
  }

 private:
  SDL_Renderer* m_renderer;
  std::map<std::pair<int, int>, SDL_Texture*> m_made;
};

// The frame of the log that fills the most pixels: the heaviest for a renderer that draws on the CPU.
Frame HeaviestFrame(const char* path, Pictures& pictures) {
  std::ifstream log(path);
  Frame best, current;
  double bestArea = -1, area = 0;
  std::string line;
  while (std::getline(log, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "frame") {
      if (area > bestArea) bestArea = area, best = current;
      current.clear(), area = 0;
    } else if (kind == "clear") {
      current.emplace_back([](SDL_Renderer* r) { SDL_RenderClear(r); });
    } else if (kind == "copy") {
      int w, h, sw, sh, cr, cg, cb, ca;
      SDL_FRect to;
      double angle;
      std::string blend;
      in >> w >> h >> sw >> sh >> to.x >> to.y >> to.w >> to.h >> angle >> cr >> cg >> cb >> ca >> blend;
      SDL_Texture* texture = pictures.Of(w, h);
      SDL_Rect from{0, 0, std::min(sw, w), std::min(sh, h)};
      auto mode = blend == "add" ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      area += static_cast<double>(to.w) * to.h;
      current.emplace_back([=](SDL_Renderer* r) {
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(cr), static_cast<Uint8>(cg), static_cast<Uint8>(cb));
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(ca));
        SDL_SetTextureBlendMode(texture, mode);
        if (angle == 0) {
          SDL_RenderCopyF(r, texture, &from, &to);
        } else {
          SDL_RenderCopyExF(r, texture, &from, &to, angle == 360 ? 0 : angle, nullptr, SDL_FLIP_NONE);
        }
      });
    } else if (kind == "fill") {
      SDL_FRect rect;
      int cr, cg, cb, ca;
      in >> rect.x >> rect.y >> rect.w >> rect.h >> cr >> cg >> cb >> ca;
      area += static_cast<double>(rect.w) * rect.h;
      current.emplace_back([=](SDL_Renderer* r) {
        SDL_SetRenderDrawBlendMode(r, ca == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(cr), static_cast<Uint8>(cg), static_cast<Uint8>(cb),
                               static_cast<Uint8>(ca));
        SDL_RenderFillRectF(r, &rect);
      });
    } else if (kind == "triangles") {
      int w, h, count;
      in >> w >> h >> count;
      std::vector<SDL_Vertex> corners(static_cast<size_t>(std::max(0, count)));
      for (SDL_Vertex& v : corners) {
        int cr, cg, cb, ca;
        in >> v.position.x >> v.position.y >> cr >> cg >> cb >> ca >> v.tex_coord.x >> v.tex_coord.y;
        v.color = {static_cast<Uint8>(cr), static_cast<Uint8>(cg), static_cast<Uint8>(cb), static_cast<Uint8>(ca)};
      }
      SDL_Texture* texture = w > 0 ? pictures.Of(w, h) : nullptr;
      current.emplace_back([=](SDL_Renderer* r) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, texture, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
      });
    }
  }
  std::fprintf(stderr, "replaying a frame of %zu draws over %.0f pixels\n", best.size(), bestArea);
  return best;
}

// N small sprites at random places, a quarter of them turned.
Frame Sprites(int sprites, Pictures& pictures) {
  SDL_Texture* texture = pictures.Of(64, 64);
  auto pick = std::make_shared<std::mt19937>(7);
  return {[=](SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0x12, 0x10, 0x2A, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < sprites; ++i) {
      SDL_FRect at{static_cast<float>((*pick)() % kWidth), static_cast<float>((*pick)() % kHeight), 48, 48};
      SDL_SetTextureColorMod(texture, static_cast<Uint8>((*pick)()), 200, 255);
      if (i % 4 == 0) {
        SDL_RenderCopyExF(r, texture, nullptr, &at, static_cast<double>((*pick)() % 360), nullptr, SDL_FLIP_NONE);
      } else {
        SDL_RenderCopyF(r, texture, nullptr, &at);
      }
    }
  }};
}

}  // namespace

int main(int argc, char** argv) {
  bool replay = argc > 2 && std::string(argv[1]) == "--frame";
  int sprites = !replay && argc > 1 ? std::atoi(argv[1]) : 200;
  int frames = std::atoi(argc > (replay ? 3 : 2) ? argv[replay ? 3 : 2] : "300");
  if (SDL_Init(0) != 0 || frames <= 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  std::vector<double> ms;
  {
    Pictures pictures(renderer);
    Frame frame = replay ? HeaviestFrame(argv[2], pictures) : Sprites(sprites, pictures);
    for (int i = 0; i < frames; ++i) {
      auto start = std::chrono::steady_clock::now();
      for (auto& draw : frame)
        draw(renderer);
      SDL_RenderPresent(renderer);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf("sprites %d median %.3f p99 %.3f\n", replay ? -1 : sprites, ms[ms.size() / 2],
              ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
  return 0;
}
