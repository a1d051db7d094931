/*
 * Fills the strips left and right of the drawn area with square tiles, each strip clipped to its
 * own columns and the full output height. It draws nothing when the area already spans the output
 * or no texture can be had.
 */
#include "engine/render/side_bands.h"

#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/renderer.h"

namespace engine {

void SideBands::OnDraw(Engine& engine, DrawContext& context) {
  auto* sprites = engine.GetSystem<SpriteLibrary>();
  const platform::RectF area = context.viewport.Area();
  const platform::SizeI output = context.viewport.Output();
  // Rounding outwards keeps the bands off pixel columns that the drawn area covers only in part.
  const float left = std::floor(area.x), right = std::ceil(area.x + area.w);
  if (!sprites || m_picture.empty() || (left <= 0 && right >= static_cast<float>(output.w))) return;
  const Sprite* picture = sprites->Get(m_picture);
  const float tile = std::round(m_tileUnits * context.viewport.PixelsPerUnit());
  // A tile below one pixel would round to 0, and the loops below would never advance.
  if (!picture || tile < 1) return;
  const platform::TextureId texture = sprites->Texture(*picture, tile, tile);
  if (!texture) return;
  // Tiles in step with the drawn area's top left corner, so that the ground runs on unbroken across its edges.
  const float firstX = area.x - std::ceil(area.x / tile) * tile;
  // The first tile starts at or before 0 and still meets the area's corner: with the area at 250
  // and tiles of 100, they start at -50 and reach 250 exactly.
  const float firstY = area.y - std::ceil(area.y / tile) * tile;
  const auto band = [&](int from, int to) {
    if (to <= from) return;
    context.renderer.SetClip(platform::RectI{from, 0, to - from, output.h});
    for (float x = firstX; x < static_cast<float>(to); x += tile) {
      // Tiles wholly left of the band are skipped; those crossing its edge are drawn in full and
      // cut by the clip.
      if (x + tile <= static_cast<float>(from)) continue;
      for (float y = firstY; y < static_cast<float>(output.h); y += tile)
        context.renderer.DrawTexture(texture, std::nullopt, {x, y, tile, tile}, 0, {}, {255, 255, 255, 255},
                                     platform::Flip::None, platform::Blend::Alpha);
    }
  };
  band(0, static_cast<int>(left));
  band(static_cast<int>(right), output.w);
  context.renderer.SetClip(std::nullopt);
}

}  // namespace engine
