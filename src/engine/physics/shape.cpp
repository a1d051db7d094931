/*
 * Builds circle, box and polygon descriptions, filling in only the fields each kind uses.
 */
#include <algorithm>

#include "engine/physics/types.h"

namespace engine::physics {

Shape Shape::Circle(float radius, Vec2 centre) {
  Shape shape;
  shape.kind = Kind::Circle;
  shape.radius = radius;
  shape.center = centre;
  return shape;
}

Shape Shape::Box(Vec2 halfSize, Vec2 centre, float angle) {
  Shape shape;
  shape.kind = Kind::Box;
  shape.halfSize = halfSize;
  shape.center = centre;
  shape.angle = angle;
  return shape;
}

Shape Shape::Polygon(const Vec2* points, int count) {
  Shape shape;
  shape.kind = Kind::Polygon;
  // Points past the limit are dropped and a negative count copies none, which keeps the copy
  // inside the fixed array.
  shape.count = std::clamp(count, 0, kMaxPolygonVertices);
  std::copy(points, points + shape.count, shape.points.begin());
  return shape;
}

}  // namespace engine::physics
