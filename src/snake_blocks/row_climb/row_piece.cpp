#include "snake_blocks/row_climb/row_piece.h"

#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"

namespace snake_blocks {

namespace {
// A box with its two short ends rounded, in 8 points. The lower end, which the snakes climb into, comes to a
// point a little off the middle: a head that meets it square, as one left to climb straight up may, is turned
// aside and does not stand balanced there while the clock runs.
std::vector<engine::Vec2> Stadium(float width, float height) {
  float r = width * 0.5f;
  float cap = std::fmax(height * 0.5f - r, 0.0f);
  float d = r * 0.7071f;
  float apex = r * 0.3f;
  return {{-r, -cap}, {-d, -cap - d}, {apex, -cap - r}, {d, -cap - d}, {r, -cap}, {r, cap}, {0, cap + r}, {-r, cap}};
}
}  // namespace

void RowPiece::SetHeight(float height) {
  m_height = height;
  engine::Object& piece = GetObject();
  // The piece's own place is its centre; its collider child keeps the piece's bottom as its place.
  piece.GetTransform().SetLocalPosition({piece.GetTransform().LocalPosition().x, height * 0.5f});
  if (auto* sprite = piece.Get<engine::SpriteRenderer>()) sprite->SetSize({width, height}, true);
  for (auto& child : piece.Children()) {
    if (auto* box = child->Get<engine::BoxCollider>()) {
      child->GetTransform().SetLocalPosition({0, -height * 0.5f});
      box->SetSize({width, height});
      box->SetOffset({0, height * 0.5f});
    }
    if (auto* polygon = child->Get<engine::PolygonCollider>()) {
      child->GetTransform().SetLocalPosition({0, 0});
      polygon->SetPoints(Stadium(width, height));
    }
  }
}

}  // namespace snake_blocks
