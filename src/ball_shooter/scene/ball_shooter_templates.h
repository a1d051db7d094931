#pragma once
#include "ball_shooter/scene/field_layout.h"

namespace ball_shooter {

class Prefabs;

// Adds every template of the field to the scene's catalogue: the row, the bricks, the five pick-ups,
// the ball, the pop-up texts and the burst.
void AddFieldTemplates(Prefabs& prefabs, const FieldLayout& layout);

}  // namespace ball_shooter
