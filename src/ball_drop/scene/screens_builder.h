#pragma once

namespace engine {
class Object;
}

namespace ball_drop {

class GameSingle;
class UIManager;

// Builds the game's screens on canvas: the play screen with its start menu, and every popup.
void BuildScreens(engine::Object& canvas, UIManager& manager, GameSingle& field);

}  // namespace ball_drop
