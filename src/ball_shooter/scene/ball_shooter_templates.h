#pragma once
#include "ball_shooter/scene/field_layout.h"

namespace engine {
class Object;
}

namespace ball_shooter {

class Prefabs;
class Ball;

// Adds a ball to the object, in the colour the player chose in the settings: the fired balls and the one
// waiting on the launcher look alike.
Ball& AddColouredBall(engine::Object& ball);

// Adds every template of the field to the scene's catalogue: the row, the bricks, the five pick-ups,
// the ball, the pop-up texts and the burst.
void AddFieldTemplates(Prefabs& prefabs, const FieldLayout& layout);

}  // namespace ball_shooter
