/*
 * Draws one sprite per component by gathering its size, pivot, flips and tint into a single
 * DrawSprite call. AddPicture sets such a component up from a picture's path, and Size feeds
 * LocalBounds, which feeds Draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/quad.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {

SpriteRenderer& AddPicture(Object& object, std::string_view path, Vec2 size, int order, bool sliced) {
  auto& renderer = object.Add<SpriteRenderer>();
  if (auto* sprites = object.GetEngine().GetSystem<SpriteLibrary>()) renderer.SetSprite(sprites->Get(path));
  renderer.SetSize(size, sliced);
  renderer.SetSortingOrder(order);
  return renderer;
}

void SpriteRenderer::SetColor(Color colour) {
  GetObject().PropertySet(Animated::Colour);
  m_colour = colour;
}

Vec2 SpriteRenderer::Size() const {
  // One positive side is enough for the set size to win whole: {2, 0} gives a height of 0, not the
  // sprite's own.
  if (m_size.x > 0 || m_size.y > 0) return m_size;
  return m_sprite ? m_sprite->WorldSize() : Vec2{};
}

Rect SpriteRenderer::LocalBounds() const {
  Vec2 size = Size();
  Vec2 pivot = m_sprite ? m_sprite->pivot : Vec2{0.5f, 0.5f};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(const WorldView& view) {
  if (!m_sprite) return;
  Affine toPixel = view.worldToPixel * GetTransform().WorldMatrix();
  // Multiplied on the right, the mirroring happens in local space about the pivot, before the
  // object's rotation.
  if (m_flipX || m_flipY) toPixel = toPixel * Affine{m_flipX ? -1.0f : 1.0f, 0, 0, m_flipY ? -1.0f : 1.0f, 0, 0};
  DrawSprite(view.renderer, view.sprites, *m_sprite, LocalBounds(), toPixel, m_colour, m_sliced, m_unitsPerPicture,
             m_additive ? platform::Blend::Additive : platform::Blend::Alpha);
}

}  // namespace engine
