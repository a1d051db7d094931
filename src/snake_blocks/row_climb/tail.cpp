/*
 * Moves a segment by the gap to its leader beyond the spacing, spending that length along the
 * head's recorded points. Whole points are stepped over first, ten a frame at most, and the rest
 * is a share of the way to the next.
 */
#include "snake_blocks/row_climb/tail.h"

#include <cmath>

#include "snake_blocks/row_climb/slither.h"

namespace snake_blocks {

bool Tail::Travel() {
  if (!slither || !leader) return false;
  std::vector<engine::Vec2>& points = slither->points;
  engine::Transform& transform = GetTransform();
  float spacing = slither->vertex_distance;
  difference = engine::Distance(transform.Position(), leader->GetTransform().Position()) - spacing;
  From = transform.Position();
  if (points.empty()) return false;
  int last = static_cast<int>(points.size()) - 1;
  current_index = std::clamp(current_index, 0, last);
  for (int step = 0; step < 10; ++step) {
    to = points[static_cast<size_t>(current_index)];
    path_distance = engine::Distance(From, to);
    if (!(difference > path_distance && current_index != last)) break;
    transform.SetPosition(to);
    difference = engine::Distance(to, leader->GetTransform().Position()) - spacing;
    From = to;
    ++current_index;
    // Only the last segment drops points, since those ahead of it have already passed them.
    if (isLast) {
      slither->DropOldestPoint();
      last = static_cast<int>(points.size()) - 1;
    }
  }
  to = points[static_cast<size_t>(std::clamp(current_index, 0, last))];
  path_distance = engine::Distance(From, to);
  float share = difference / path_distance;
  // On top of the target the division gives no finite share, so the segment stays put; a negative
  // share clamps to 0, so it never backs away.
  if (std::isfinite(share)) {
    final_position = engine::Lerp(transform.Position(), to, engine::Clamp01(share));
    transform.SetPosition(final_position);
  }
  return true;
}

}  // namespace snake_blocks
