#pragma once

namespace engine {
class Object;
}

namespace ball_drop {

class GameSingle;

// Builds the play field under parent: walls, the cage and its chute, the floor and its lanes, and the
// parents of the pieces. Positions are in interface units; the field's object scales them to the world.
GameSingle& BuildField(engine::Object& parent);

}  // namespace ball_drop
