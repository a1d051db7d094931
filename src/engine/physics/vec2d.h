#pragma once
#include <cmath>

namespace engine::physics {

// Double-precision vector for the physics' own geometry: sweeps of many bounces stay exact enough
// that a ball keeps to the surface it touched and its speed does not drift.
struct V2 {
  double x = 0;
  double y = 0;
};

inline V2 operator+(V2 a, V2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline V2 operator-(V2 a) {
  return {-a.x, -a.y};
}
inline V2 operator*(V2 a, double s) {
  return {a.x * s, a.y * s};
}
inline V2 operator*(double s, V2 a) {
  return {a.x * s, a.y * s};
}
inline V2& operator+=(V2& a, V2 b) {
  return a = a + b;
}
inline V2& operator-=(V2& a, V2 b) {
  return a = a - b;
}
inline double Dot(V2 a, V2 b) {
  return a.x * b.x + a.y * b.y;
}
inline double Cross(V2 a, V2 b) {
  return a.x * b.y - a.y * b.x;
}
inline double LengthSquared(V2 a) {
  return Dot(a, a);
}
inline double Length(V2 a) {
  return std::sqrt(Dot(a, a));
}
// The unit vector along a, or zero for a zero vector.
inline V2 Normalized(V2 a) {
  const double length = Length(a);
  return length > 0 ? a * (1.0 / length) : V2{};
}
// The vector turned a quarter counter-clockwise.
inline V2 Perp(V2 a) {
  return {-a.y, a.x};
}
// a turned by the angle whose cosine and sine are given.
inline V2 Rotate(V2 a, double c, double s) {
  return {c * a.x - s * a.y, s * a.x + c * a.y};
}
// a mirrored in the surface of unit normal n.
inline V2 Reflect(V2 a, V2 n) {
  return a - n * (2 * Dot(a, n));
}

}  // namespace engine::physics
