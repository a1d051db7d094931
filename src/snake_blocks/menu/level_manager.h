#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Engine;
}

namespace snake_blocks {

// The race level and the progress of each world: a level button draws the race level from the races won
// and opens the chosen race; a win raises the world's highest level won.
class LevelManager : public engine::Component {
 public:
  static int CurruntLevel;  // the race level, from 1
  static int total;
  int label = 1;  // the button's number

  // A level button: draws the race level, dresses the computer, and loads the chosen race.
  void LoadLevel();
  // One more race won.
  static void Upgrade(engine::Engine& engine);
  // The world's highest level won, plus 1.
  static int reachableLevel(engine::Engine& engine);
  static void setReachable(engine::Engine& engine, int level);
  bool GetState() const;
  int Total() const { return total; }
  // The race level for a number of races won: 1 to 2 below 6, 3 to 6 at 6 or 7, 7 to 11 from 8.
  static int DrawRaceLevel(engine::Engine& engine, int wins);
};

// A mode button of the race menu: it names the race scene that the level buttons load.
class LoadMultiplayer : public engine::Component {
 public:
  static std::string level;  // the scene to load; empty: the distance race
  std::string scene;
  void Load();
};

}  // namespace snake_blocks
