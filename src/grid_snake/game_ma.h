#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"
#include "grid_snake/cell.h"

namespace engine {
class Text;
class ParticleSystem;
struct AudioClip;
}  // namespace engine

namespace hub_services {
class RankBar;
class ExperienceCounter;
}  // namespace hub_services

namespace grid_snake {

// The classic grid snake's controller: the grid of cell centres, the snake that moves one cell a tick, the
// fruit, the steering, the speed steps, the quit dialog and the rank award at death.
class GameMa : public engine::Component {
 public:
  // The controller of the running scene, set at its first frame; null once it is gone.
  static GameMa* instance();

  // Settings.
  int gridSize = 10;          // extent of the grid, world units
  float gridSpacing = 0.25f;  // between cell centres
  float nodeSize = 0.22f;     // a segment's size
  int fruitScore = 1;         // segments gained a fruit
  float updatePerSecond = 5;  // moves a second; raised by the speed steps

  // The grid and the snake.
  Cell gridBounds;
  std::vector<engine::Vec2> cordinates;  // cell (x, y) is entry x + N * y
  std::vector<Cell> openIndexes;
  std::vector<Cell> snakeIndexes;  // tail first
  std::deque<engine::Ref<engine::Object>> snakeSegments;
  Cell snakeHeadIndex;
  Cell fruitIndex{-1, -1};  // off the grid while no fruit is placed
  Cell direction = kUp;
  Cell oldDir;  // none before the first move, so a turn pressed then waits for it
  int excessLength = 0;
  bool alive = true;
  bool isPlayerDie = false;
  bool flag = true;
  bool isUp = false, isDown = false, isRight = false, isLeft = false;
  int counterScore = 0;
  bool isSpeed1 = false, isSpeed2 = false, isSpeed3 = false, isSpeed4 = false, isSpeed5 = false;

  // What the scene hands in.
  const engine::Template* segmentTemplate = nullptr;
  const engine::Template* fruitTemplate = nullptr;
  engine::Ref<engine::Object> snakeSegmentHolder;
  engine::Ref<engine::Object> fieldObj;  // where the fruit is made
  engine::Ref<engine::Object> canvasObj;
  engine::Ref<engine::Object> up, down, left, right;  // fruit appears between these
  engine::Color snakeMaterial = engine::Color::Black();
  engine::Ref<engine::Object> gameOverPanel;
  engine::Ref<engine::Object> backButton;
  engine::Ref<engine::Object> qutDialogue;
  engine::Ref<engine::Object> howToPlay;  // hidden at the first turn
  engine::Ref<engine::Text> score, gameOverScore, gameOverHighScore, TotalCointxt;
  engine::Ref<hub_services::RankBar> rankBar;
  engine::Ref<hub_services::ExperienceCounter> xpCounter;
  engine::Ref<engine::ParticleSystem> eatBurst;
  const engine::AudioClip* backgroundMusic = nullptr;
  const engine::AudioClip* foodCllect = nullptr;
  const engine::AudioClip* buttonClick = nullptr;
  const engine::AudioClip* snakeOut = nullptr;
  const engine::AudioClip* gameOver = nullptr;

  static constexpr const char* kHighScore = "HighScore";

  // The arrows: the last pressed wins.
  void UpDirection() { Steer(true, false, false, false); }
  void DownDirection() { Steer(false, true, false, false); }
  void RightDirection() { Steer(false, false, true, false); }
  void LeftDirection() { Steer(false, false, false, true); }
  // The quit dialog: up and play held, or down and play on. After the death, home at once.
  void homeClicked();
  void QuitNo();
  // Home and replay, each after an interstitial.
  void BackButton();
  void Restart();

  // One move to newPos: growing, eating, dying.
  void MoveSnakeHead(Cell newPos);
  void SpwanFruit();
  // Death by a deadly zone, a wall or the snake's own body.
  void Die(const char* why);
  // The end of the game as a segment sees it 2 s after the death; runs once.
  void ShowGameOver();
  // The world centre of a cell.
  engine::Vec2 Centre(Cell cell) const;
  int N() const { return gridBounds.x; }
  bool FruitPlaced() const { return fruitIndex.x >= 0; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void BuildGrid();
  void Steer(bool isUpPressed, bool isDownPressed, bool isRightPressed, bool isLeftPressed);
  void SteerTowardsPressed();
  void ApplySpeedSteps();
  void XpvalueSet();
  void EatFruit();
  void ShowSegmentFaces();
  void SetSnakeColour(engine::Color colour);
  engine::Object& TakeSegment(bool grow);
  engine::Routine MovementUpdater();
  static engine::Ref<GameMa>& Slot();
  engine::Ref<engine::Object> m_fruit;
  bool m_awarded = false;
  bool m_gameOverShown = false;
  bool m_leaving = false;  // home was asked for after the death
};

}  // namespace grid_snake
