#pragma once
#include <optional>

#include "engine/support/math.h"
#include "platform/renderer.h"

namespace engine {

class SpriteLibrary;
struct Sprite;

// Draws a texture over a rectangle of some object's local space; toPixel maps that space to output pixels
// (y down). Rotation and mirroring come from toPixel; skew is not drawn.
void DrawQuad(platform::Renderer& renderer, platform::TextureId texture, const std::optional<platform::RectF>& source,
              const Rect& local, const Affine& toPixel, Color colour, platform::Blend blend = platform::Blend::Alpha);

// Output pixels per local unit along each axis of toPixel.
Vec2 PixelScale(const Affine& toPixel);

// Draws a sprite over a local rectangle, nine-sliced when it has insets and sliced is true. unitsPerPicture
// is local units per picture unit (1 in the interface, 1/100 in the world).
void DrawSprite(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                const Affine& toPixel, Color colour, bool sliced, float unitsPerPicture,
                platform::Blend blend = platform::Blend::Alpha);

// Draws part of a sprite, as a fill of amount 0..1 from the left, bottom, right or top.
enum class FillOrigin { Left, Bottom, Right, Top };
void DrawSpriteFilled(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                      const Affine& toPixel, Color colour, float amount, FillOrigin origin);

// Draws a sprite cut as a pie from the top, clockwise, amount 0..1: radial fills of timers and wheels.
void DrawSpriteRadial(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                      const Affine& toPixel, Color colour, float amount, bool clockwise = true);

}  // namespace engine
