#pragma once
#include "ball_shooter/core/game_state.h"
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Owns the game's state: resets a game, turns a loss into the one continue offer or the final result,
// carries out the continue, and reads the back key.
class GameManager : public engine::Component, public SingleInstance<GameManager> {
 public:
  int hideHelpLineAfterXScore = 30;  // turns over which the aiming line fades out
  GameState gameState = GameState::menu;
  bool oneMoreChanceUsed = false;

  // Clears the game without changing its state.
  void ResetGame();
  // A new game: the reset, then play.
  void StartGame();
  // A loss in play: the continue offer the first time, the final result after a continue.
  void GameOver();
  // The final result.
  void SetGameOver();
  // The continue: the seven lowest rows go and play resumes.
  void OneChance();

  void OnCreate() override;
  void OnStart() override { StartGame(); }
  void OnUpdate() override;

 private:
  void OnBackKey();
};

}  // namespace ball_shooter
