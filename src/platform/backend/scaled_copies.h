#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace platform {

// Copies of textures stretched to the size they are drawn at, for a renderer that stretches on the CPU.
// Such a renderer stretches a scaled draw again every time (a fresh buffer, a filtered pass over every pixel,
// then the blend), which for backgrounds and panels costs more than the rest of the frame. A copy kept at the
// drawn size leaves only the blend. Only what is drawn at one size on two frames running gets a copy, so a
// picture whose size animates is stretched as before; copies unused for a while, or beyond the budget, go.
class ScaledCopies {
 public:
  ScaledCopies(SDL_Renderer* renderer, long pixelBudget) : m_renderer(renderer), m_budget(pixelBudget) {}
  ~ScaledCopies() { Clear(); }
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of source's part from stretched to width x height, to be drawn one to one in its place; null
  // when the source is to be drawn stretched as it is. May switch the render target and back, which resets
  // the clip: the caller sets it again when Made() says so.
  SDL_Texture* Find(SDL_Texture* source, const SDL_Rect& from, int width, int height);
  // Whether the last Find made a copy.
  bool Made() const { return m_made; }
  // Drops the copies of a texture about to be destroyed.
  void Forget(SDL_Texture* source);
  // Ends a frame: copies unused for a while go, and so do first sightings not seen again.
  void EndFrame();
  void Clear();
  void SetBudget(long pixels);
  size_t Count() const;
  long Pixels() const { return m_pixels; }

 private:
  using Key = std::tuple<std::uintptr_t, int, int, int, int, int, int>;
  struct Copy {
    SDL_Texture* texture = nullptr;  // null while seen once only
    long lastFrame = 0;
  };
  SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& from, int width, int height);
  bool MakeRoom(long pixels);
  void Drop(std::map<Key, Copy>::iterator at);

  SDL_Renderer* m_renderer;
  long m_budget;
  std::map<Key, Copy> m_copies;
  long m_frame = 1;
  long m_pixels = 0;
  bool m_made = false;
};

}  // namespace platform
