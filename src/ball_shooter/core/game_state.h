#pragma once

namespace ball_shooter {

// The game's state: input, shooting and the turn loop act only in game.
enum class GameState { menu = 0, game = 1, gameover = 2 };

}  // namespace ball_shooter
