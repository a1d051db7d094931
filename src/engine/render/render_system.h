#pragma once
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/system.h"

namespace engine {

// Draws the world through the main camera: every drawable, sorted.
class RenderSystem : public System {
 public:
  void OnDraw(Engine& engine, DrawContext& context) override;
  // How many drawables the last frame drew.
  int LastDrawCount() const { return m_lastCount; }
  // The world-to-pixel map of the last frame, or identity before the first.
  const Affine& LastWorldToPixel() const { return m_lastWorldToPixel; }

 private:
  std::vector<Drawable*> m_list;
  int m_lastCount = 0;
  Affine m_lastWorldToPixel;
};

// The map from world to output pixels through a camera.
Affine WorldToPixel(const Camera& camera, const Viewport& viewport);

}  // namespace engine
