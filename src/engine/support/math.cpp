/*
 * Holds the longer parts of the engine's 2D mathematics: colour conversion, turning blends and
 * affine maps.
 */
#include "engine/support/math.h"

namespace engine {

platform::Rgba Color::ToRgba() const {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  return {channel(r), channel(g), channel(b), channel(a)};
}

Vec2 Slerp(Vec2 a, Vec2 b, float t) {
  t = Clamp01(t);
  float from = a.Length(), to = b.Length();
  if (from < 1e-9f || to < 1e-9f) return Lerp(a, b, t);
  // The signed angle is at most half a turn, which gives the shorter way: (1,0) to (0,3) at 0.5
  // points at 45 degrees with length 2.
  float angle = std::atan2(Cross(a, b), Dot(a, b));
  return Rotate(a / from, angle * t * kRadToDeg) * Lerp(from, to, t);
}

Affine Affine::Trs(Vec2 translation, float degrees, Vec2 scale) {
  float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  // Scales first, then rotates, then translates.
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A map that flattens the plane cannot be undone; the result is then the identity.
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1.0f / det;
  Affine inv{d * id, -b * id, -c * id, a * id, 0, 0};
  inv.tx = -(inv.a * tx + inv.c * ty);
  inv.ty = -(inv.b * tx + inv.d * ty);
  return inv;
}

}  // namespace engine
