/*
 * Paints an image over its rect, either as a plain coloured quad or through the sprite drawing
 * functions. Paint settles the colour and the rect first and stops if nothing would be visible;
 * only then does it choose by sprite, type and fill method. The sprite is held by a bare pointer
 * that the image never frees, so it has to stay alive as long as the image uses it.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "platform/renderer.h"

namespace engine {

// With no sprite library the sprite becomes null, and Paint falls back to the plain rectangle.
void Image::SetSprite(std::string_view path) {
  SpriteLibrary* sprites = GetEngine().GetSystem<SpriteLibrary>();
  m_sprite = sprites ? sprites->Get(path) : nullptr;
}

void Image::SetNativeSize() {
  if (m_sprite && GetObject().Rect()) GetObject().Rect()->SetSize(m_sprite->size);
}

void Image::SetFillAmount(float amount) {
  GetObject().PropertySet(Animated::Fill);
  m_fillAmount = Clamp01(amount);
}

Rect Image::DrawnRect() const {
  Rect local = LocalRect();
  // Besides skipping needless work, the size tests keep zero out of the divisions below.
  if (!m_preserveAspect || !m_sprite || m_sprite->size.x <= 0 || m_sprite->size.y <= 0 || local.w <= 0 || local.h <= 0)
    return local;
  float aspect = m_sprite->size.x / m_sprite->size.y;
  float w = local.w, h = local.h;
  // A rect wider than the sprite's shape keeps its height, otherwise it keeps its width. A square
  // sprite in a 200 by 100 rect is drawn 100 by 100, with 50 left free on either side.
  if (w / h > aspect)
    w = h * aspect;
  else
    h = w / aspect;
  Vec2 centre = local.Centre();
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void Image::PaintPlain(const UiPaint& paint, const Rect& local, Color colour) const {
  platform::Rgba rgba = colour.ToRgba();
  // Corners are mapped one by one, so the quad follows any rotation in the transform.
  auto at = [&](Vec2 p) {
    Vec2 pixel = paint.toPixel.Apply(p);
    return platform::Vertex{{pixel.x, pixel.y}, rgba, {0, 0}};
  };
  platform::Vertex quad[6] = {at(local.Min()), at({local.x + local.w, local.y}), at(local.Max()), at(local.Min()),
                              at(local.Max()), at({local.x, local.y + local.h})};
  paint.renderer.DrawTriangles(0, quad, 6, platform::Blend::Alpha);
}

void Image::Paint(const UiPaint& paint) {
  Color colour = DrawnColour(paint);
  if (colour.a <= 0) return;
  Rect local = DrawnRect();
  if (local.w <= 0 || local.h <= 0) return;
  if (!m_sprite || !paint.sprites) {
    // A radial fill is left out here: without a sprite it paints the whole rect, whatever the
    // amount.
    if (m_type == ImageType::Filled && m_fillMethod != FillMethod::Radial360) {
      // A plain bar fills the same way a sprite would.
      float amount = m_fillAmount;
      if (m_fillMethod == FillMethod::Horizontal) {
        // The start moves before the width shrinks, since it needs the full width. At amount 0.25
        // a rect 100 wide moves by 75 and becomes 25 wide, so its right edge stays in place.
        if (m_fillOrigin == FillOrigin::Right) local.x += local.w * (1 - amount);
        local.w *= amount;
      } else {
        if (m_fillOrigin == FillOrigin::Top) local.y += local.h * (1 - amount);
        local.h *= amount;
      }
      if (local.w <= 0 || local.h <= 0) return;
    }
    PaintPlain(paint, local, colour);
    return;
  }
  switch (m_type) {
    case ImageType::Simple:
    case ImageType::Sliced:
      DrawSprite(paint.renderer, *paint.sprites, *m_sprite, local, paint.toPixel, colour, m_type == ImageType::Sliced,
                 1);
      break;
    case ImageType::Filled:
      if (m_fillMethod == FillMethod::Radial360) {
        DrawSpriteRadial(paint.renderer, *paint.sprites, *m_sprite, local, paint.toPixel, colour, m_fillAmount,
                         m_clockwise);
      } else {
        FillOrigin origin = m_fillOrigin;
        // An origin of the other axis falls back to that axis's start.
        if (m_fillMethod == FillMethod::Horizontal && origin != FillOrigin::Right) origin = FillOrigin::Left;
        if (m_fillMethod == FillMethod::Vertical && origin != FillOrigin::Top) origin = FillOrigin::Bottom;
        DrawSpriteFilled(paint.renderer, *paint.sprites, *m_sprite, local, paint.toPixel, colour, m_fillAmount, origin);
      }
      break;
  }
}

}  // namespace engine
