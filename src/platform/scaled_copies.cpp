#include "platform/backend/scaled_copies.h"

#include <climits>

namespace platform {
namespace {

// A copy not drawn for this many frames goes; a few seconds, so a screen shown again soon finds its copies.
constexpr long kKeepFrames = 240;

long Area(int width, int height) {
  return static_cast<long>(width) * height;
}

}  // namespace

SDL_Texture* ScaledCopies::Find(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
  m_made = false;
  Key key{reinterpret_cast<std::uintptr_t>(source), from.x, from.y, from.w, from.h, width, height};
  auto [at, fresh] = m_copies.try_emplace(key);
  Copy& copy = at->second;
  if (!fresh && !copy.texture && copy.lastFrame < m_frame && MakeRoom(Area(width, height))) {
    copy.texture = Make(source, from, width, height);
    if (copy.texture) m_pixels += Area(width, height);
  }
  copy.lastFrame = m_frame;
  return copy.texture;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
  Uint32 format = 0;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
  // The same stretch the renderer would make on each draw, made once: no tint, no blend, into a clear copy.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(source, &scale);
  SDL_SetTextureScaleMode(copy, scale);
  bool drawn = SDL_SetRenderTarget(m_renderer, copy) == 0 && SDL_RenderCopy(m_renderer, source, &from, nullptr) == 0;
  SDL_SetRenderTarget(m_renderer, target);
  m_made = true;
  if (!drawn) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

bool ScaledCopies::MakeRoom(long pixels) {
  if (pixels > m_budget) return false;
  while (m_pixels + pixels > m_budget) {
    auto oldest = m_copies.end();
    // What the last frame drew is kept: dropping it to make room would only make it again, every frame.
    for (auto at = m_copies.begin(); at != m_copies.end(); ++at)
      if (at->second.texture && at->second.lastFrame < m_frame - 1 &&
          (oldest == m_copies.end() || at->second.lastFrame < oldest->second.lastFrame))
        oldest = at;
    if (oldest == m_copies.end()) return false;  // everything held is in use
    Drop(oldest);
  }
  return true;
}

void ScaledCopies::Drop(std::map<Key, Copy>::iterator at) {
  if (at->second.texture) {
    m_pixels -= Area(std::get<5>(at->first), std::get<6>(at->first));
    SDL_DestroyTexture(at->second.texture);
  }
  m_copies.erase(at);
}

void ScaledCopies::Forget(SDL_Texture* source) {
  auto at = m_copies.lower_bound(
      Key{reinterpret_cast<std::uintptr_t>(source), INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
  while (at != m_copies.end() && std::get<0>(at->first) == reinterpret_cast<std::uintptr_t>(source))
    Drop(at++);
}

void ScaledCopies::EndFrame() {
  for (auto at = m_copies.begin(); at != m_copies.end();) {
    const Copy& copy = at->second;
    bool stale = copy.texture ? copy.lastFrame + kKeepFrames < m_frame : copy.lastFrame < m_frame;
    if (stale) {
      Drop(at++);
    } else {
      ++at;
    }
  }
  ++m_frame;
}

void ScaledCopies::Clear() {
  while (!m_copies.empty())
    Drop(m_copies.begin());
}

void ScaledCopies::SetBudget(long pixels) {
  m_budget = pixels;
  MakeRoom(0);
}

size_t ScaledCopies::Count() const {
  size_t made = 0;
  for (const auto& [key, copy] : m_copies)
    if (copy.texture) ++made;
  return made;
}

}  // namespace platform
