#pragma once
#include <cstdint>
#include <vector>

#include "ball_drop/field/field_rules.h"
#include "ball_drop/field/game.h"

namespace engine {
class SpriteRenderer;
}

namespace ball_drop {

class TopWidget;
class BottomWidget;
class DotWidget;

// What the field asks of its play screen.
class FieldScreen {
 public:
  virtual ~FieldScreen() = default;
  virtual void AddScore(std::int64_t addNum) = 0;
  virtual void OnStopFast() = 0;
  virtual void ShowFast() = 0;
  virtual void FieldFinished() = 0;
  virtual std::int64_t TargetScore() const = 0;
  virtual bool RunStartVideo() const = 0;
  virtual int GameVideoTimes() const = 0;
  virtual float CostTim() const = 0;
};

// The rules of the field: layout and tuning, rows, volley ends, game over, the revive, extra balls, the
// snapshot of the game in progress and the ball skin.
class GameSingle : public Game {
 public:
  engine::Ref<engine::Object> dotsParent, blocksParent, textParent, psParent;
  engine::Ref<engine::SpriteRenderer> frame;  // drawn around the field, over the whole height of the screen
  engine::Ref<TopWidget> topWidget;
  engine::Ref<BottomWidget> bottomWidget;
  FieldScreen* screen = nullptr;                             // set by the builder; outlives the field
  float bounciness = 0.85f;                                  // of the field's walls and blocks
  std::vector<engine::Ref<engine::Object>> bounceColliders;  // the objects whose colliders share it
  std::string dotStatus0, dotStatus1;                        // ball sprites when ready and when returning
  bool acceptTrail = true;
  engine::Color trailColor = engine::Color::White();
  float trailStartWidth = 0.2f;
  std::string collideEffect = "sfx_dot_default";
  bool isNewGame = true;
  int AllBallLimit = 60;
  FieldLayout layout;
  int controlBalls = 0;
  bool lockTouch = true;
  std::int64_t rollNumber = 0;
  std::vector<engine::Ref<BlockWidget>> liveBlock;
  std::vector<engine::Ref<PropsWidget>> liveProps;
  float waitToFast = -1;
  float waitNextSound = 0;
  double deltaTouchTim = 0;
  int growBalls = 0;
  float inset = 0;       // the top inset of tall screens, field units
  bool rebuilt = false;  // set-up rebuilt a saved game
  int missedBalls = 0;   // balls lost below the field since start, which should never happen

  void GameInit() override;
  void GameStart() override;
  void SaveGame() override;
  void GameFinish() override;
  void ShowText(engine::Vec2 world, const std::string& text, engine::Color colour, float fontSize) override;
  void ShowPs(engine::Vec2 world, PSWidget::PSType type, engine::Color colour) override;
  void ForceAddDot(int number, int lv) override;
  std::vector<DotWidget*> ExtarDot(DotWidget& source, int number, bool needSameLevel) override;
  void MissDot() override;
  void RecycleBlocks(BlockWidget& block) override;
  void RecycleProp(PropsWidget& prop) override;
  void StartTouch(engine::Vec2 world) override;
  void HoldTouch(engine::Vec2 world) override;
  void EndTouch(engine::Vec2 world) override;

  // num ready balls in rows of lineNum, 40 apart, from position in parent's units.
  void BornBalls(engine::Object& parent, engine::Vec2 position, int num, int lineNum, bool isGravityDown);
  void NewRowBlocks(int offsetNum, int toNum);
  void BornBlock();
  void NextRound();
  void JudgeFinish();
  void GameRevive();
  bool ResumeGame();
  void UpdateSkin();
  engine::Vec2 GetVector(engine::Vec2 pos, bool useScale) const;
  // Balls that exist and are not lost, wherever they are.
  int LiveBallCount() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void LayOutField();
  void MakeBall(engine::Vec2 at, bool isDouble);
  void PlaceBlock(int type, engine::Vec2 colRow, bool halfRow, std::int64_t number, int fromRow);
  void PlaceProp(int type, engine::Vec2 colRow, bool halfRow, int fromRow);
  void Schedule(float& at, float seconds) { at = seconds; }
  void RunPending(float dt);
  float m_judgeIn = -1;   // seconds until JudgeFinish; -1 none
  float m_finishIn = -1;  // seconds until GameFinish; -1 none
};

}  // namespace ball_drop
