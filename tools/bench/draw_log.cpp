// Preloaded into the game, writes down every picture, fill and triangle list that reaches the screen, frame
// by frame, so that bare SDL can draw the same frame (bench_bare_sprites --frame). Pictures are written as
// the game asks for them: a stretched copy kept at the drawn size is written as the stretch of its source,
// and a picture copied without blending because it is opaque as a blended one, as a plain program draws them.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Source {
  int w, h;       // the picture's own size
  SDL_Rect from;  // the part stretched into the copy
};

FILE* Log() {
  static FILE* file = std::getenv("PENTACADE_DRAW_LOG") ? std::fopen(std::getenv("PENTACADE_DRAW_LOG"), "w") : nullptr;
  return file;
}

SDL_Texture* g_canvas = nullptr;          // the first target drawn into is the frame's canvas
std::map<SDL_Texture*, Source> g_copies;  // stretched copies, by the copy
SDL_Texture* g_making = nullptr;          // the copy being drawn into, if any

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool OnCanvas(SDL_Renderer* renderer) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  return target == nullptr || target == g_canvas;
}

const char* BlendName(SDL_BlendMode mode) {
  return mode == SDL_BLENDMODE_ADD ? "add" : "blend";
}

void LogCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, double angle) {
  if (!Log()) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Rect from = src ? *src : SDL_Rect{0, 0, w, h};
  if (auto copy = g_copies.find(texture); copy != g_copies.end()) {
    w = copy->second.w, h = copy->second.h, from = copy->second.from;
  }
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  std::fprintf(Log(), "copy %d %d %d %d %g %g %g %g %g %d %d %d %d %s\n", w, h, from.w, from.h, dst->x, dst->y, dst->w,
               dst->h, angle, r, g, b, a, BlendName(mode));
}

}  // namespace

extern "C" {

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*)>("SDL_SetRenderTarget");
  if (texture && !g_canvas) g_canvas = texture;
  g_making = texture && texture != g_canvas ? texture : nullptr;
  return next(renderer, texture);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
  if (g_making && !OnCanvas(renderer)) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    g_copies[g_making] = {w, h, src ? *src : SDL_Rect{0, 0, w, h}};
  }
  return next(renderer, texture, src, dst);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
  if (dst && OnCanvas(renderer)) LogCopy(texture, src, dst, 0);
  return next(renderer, texture, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst,
                      double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                  const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
  if (dst && OnCanvas(renderer)) LogCopy(texture, src, dst, angle == 0 ? 360 : angle);  // turned or flipped
  return next(renderer, texture, src, dst, angle, center, flip);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static auto next = Next<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
  if (rect && Log() && OnCanvas(renderer)) {
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    std::fprintf(Log(), "fill %g %g %g %g %d %d %d %d\n", rect->x, rect->y, rect->w, rect->h, r, g, b, a);
  }
  return next(renderer, rect);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                       const int* indices, int num_indices) {
  static auto next =
      Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
  if (Log() && OnCanvas(renderer) && !indices) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    std::fprintf(Log(), "triangles %d %d %d", w, h, num_vertices);
    for (int i = 0; i < num_vertices; ++i) {
      const SDL_Vertex& v = vertices[i];
      std::fprintf(Log(), " %g %g %d %d %d %d %g %g", v.position.x, v.position.y, v.color.r, v.color.g, v.color.b,
                   v.color.a, v.tex_coord.x, v.tex_coord.y);
    }
    std::fprintf(Log(), "\n");
  }
  return next(renderer, texture, vertices, num_vertices, indices, num_indices);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static auto next = Next<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  if (Log() && OnCanvas(renderer)) std::fprintf(Log(), "clear\n");
  return next(renderer);
}

int SDL_RenderFlush(SDL_Renderer* renderer) {
  static auto next = Next<int (*)(SDL_Renderer*)>("SDL_RenderFlush");
  if (Log()) std::fprintf(Log(), "frame\n");
  return next(renderer);
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  static auto next = Next<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
  g_copies.erase(texture);
  next(texture);
}

}  // extern "C"
