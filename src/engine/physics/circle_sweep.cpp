#include "engine/physics/circle_sweep.h"

#include <cmath>

namespace engine::physics {
namespace {

// The first touch of a point at p moved by d with a circle of radius reach about c.
std::optional<double> TouchCircle(V2 c, double reach, V2 p, V2 d, double tolerance) {
  const V2 m = p - c;
  const double b = Dot(m, d);
  if (b >= 0) return std::nullopt;  // moving away or along
  const double k = Dot(m, m) - reach * reach;
  if (k < 0) {
    if (Length(m) - reach < -tolerance) return std::nullopt;
    return 0.0;
  }
  const double a = Dot(d, d);
  const double disc = b * b - a * k;
  if (disc < 0) return std::nullopt;
  const double t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return std::nullopt;
  return t < 0 ? 0.0 : t;
}

void Keep(std::optional<SweepHit>& best, const SweepHit& hit, double tieT) {
  if (!best || Earlier(hit, *best, tieT)) best = hit;
}

}  // namespace

bool Earlier(const SweepHit& a, const SweepHit& b, double tieT) {
  if (a.t < b.t - tieT) return true;
  if (a.t > b.t + tieT) return false;
  return a.face && !b.face;
}

std::optional<SweepHit> SweepCircle(const Convex& shape, V2 p, double r, V2 d, double tolerance) {
  const double length = Length(d);
  if (!(length > 0)) return std::nullopt;
  const double tieT = tolerance / length;
  std::optional<SweepHit> best;
  if (shape.IsCircle()) {
    const auto t = TouchCircle(shape.center, shape.radius + r, p, d, tolerance);
    if (!t) return std::nullopt;
    const V2 normal = Normalized(p + d * *t - shape.center);
    return SweepHit{*t, normal, shape.center + normal * shape.radius, false};
  }
  // A corner can be met first only beside a face that the circle approaches.
  unsigned facing = 0;
  for (int i = 0; i < shape.count; ++i) {
    const V2 n = shape.normals[static_cast<size_t>(i)];
    const V2 v = shape.vertices[static_cast<size_t>(i)];
    const V2 w = shape.vertices[static_cast<size_t>((i + 1) % shape.count)];
    const double approach = Dot(n, d);
    if (approach >= 0) continue;
    facing |= 1u << static_cast<unsigned>(i) | 1u << static_cast<unsigned>((i + 1) % shape.count);
    const double gap = Dot(n, p - v) - r;
    if (gap < -tolerance) continue;  // the centre is past this face's line: the circle cannot enter through it
    const double t = gap <= 0 ? 0 : gap / -approach;
    if (t > 1) continue;
    const V2 foot = p + d * t - n * r;
    const V2 edge = w - v;
    const double edgeLength = Length(edge);
    const double u = Dot(foot - v, edge) / edgeLength;
    // Beyond the face a corner's circle takes it; a face reaches a touch further, over the hairline
    // gap that 32-bit placement leaves between flush neighbours.
    if (u < -tolerance || u > edgeLength + tolerance) continue;
    Keep(best, SweepHit{t, n, foot, true}, tieT);
  }
  if (r > 0) {
    for (int i = 0; i < shape.count; ++i) {
      if ((facing >> static_cast<unsigned>(i) & 1u) == 0) continue;
      const V2 v = shape.vertices[static_cast<size_t>(i)];
      const auto t = TouchCircle(v, r, p, d, tolerance);
      if (!t) continue;
      Keep(best, SweepHit{*t, Normalized(p + d * *t - v), v, false}, tieT);
    }
  }
  return best;
}

}  // namespace engine::physics
