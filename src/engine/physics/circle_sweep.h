#pragma once
#include <optional>

#include "engine/physics/convex.h"

namespace engine::physics {

// Where a moving circle first touches a shape.
struct SweepHit {
  double t = 0;       // fraction of the displacement, 0 to 1
  V2 normal;          // unit surface normal at the contact, facing the circle
  V2 point;           // contact point on the shape's surface
  bool face = false;  // on a polygon's face, not at a corner
};

// The earliest fraction t in [0, 1] at which a circle at p of radius r, moved by d, touches the shape
// while approaching it: each face's offset line and each corner's circle are solved and the first is
// kept. A circle already within tolerance of the surface and approaching hits at 0; one that starts
// deeper inside sees nothing (it is pushed out before it moves).
std::optional<SweepHit> SweepCircle(const Convex& shape, V2 p, double r, V2 d, double tolerance);

// Whether hit a comes before hit b. Hits within tieT of each other are a tie, which a face wins over
// a corner: a ball meeting the seam of two flush boxes then bounces off their common face.
bool Earlier(const SweepHit& a, const SweepHit& b, double tieT);

}  // namespace engine::physics
