#pragma once
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class Object;

// Draws a sprite at its object, tinted, in its own size in world units unless a size is set.
class SpriteRenderer : public Drawable {
 public:
  const Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
  Color GetColor() const { return m_colour; }
  void SetColor(Color colour);
  bool FlipX() const { return m_flipX; }
  bool FlipY() const { return m_flipY; }
  void SetFlip(bool x, bool y) { m_flipX = x, m_flipY = y; }
  // Nine-sliced to this size (world units) when set; otherwise the sprite's own size.
  void SetSize(Vec2 size, bool sliced = false) { m_size = size, m_sliced = sliced; }
  Vec2 Size() const;
  // The object's local units that one picture unit covers in a sliced sprite's corners and edges: a hundredth,
  // as in the world, by default; 1 for a layout whose own units are the picture's, under a parent scaled down.
  float UnitsPerPicture() const { return m_unitsPerPicture; }
  void SetUnitsPerPicture(float units) { m_unitsPerPicture = units; }
  bool Additive() const { return m_additive; }
  void SetAdditive(bool additive) { m_additive = additive; }
  // The world rectangle the sprite covers, before rotation.
  Rect LocalBounds() const;

  void Draw(const WorldView& view) override;

 private:
  const Sprite* m_sprite = nullptr;
  Color m_colour = Color::White();
  Vec2 m_size;
  bool m_sliced = false;
  float m_unitsPerPicture = 1 / Sprite::kUnitsPerWorldUnit;
  bool m_flipX = false;
  bool m_flipY = false;
  bool m_additive = false;
};

// A renderer added to the object showing the sprite library's picture at path (nothing, where there is no
// library or no such picture), at size in world units, sliced or not, in the sorting order: the way a game's
// builder sets out its pictures.
SpriteRenderer& AddPicture(Object& object, std::string_view path, Vec2 size, int order, bool sliced = false);

}  // namespace engine
