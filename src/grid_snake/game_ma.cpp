/*
 * Runs one game of snake on a square grid. OnStart builds the grid, places a snake of one cell and
 * the first fruit, then starts a routine that calls MoveSnakeHead once a tick. The arrows only
 * record a wish; OnUpdate turns it into direction, which the next tick uses. snakeIndexes and
 * snakeSegments change together, while openIndexes holds the cells the snake does not cover. flag
 * holds play while the quit dialog is up. Die closes the game once, storing and awarding the
 * score, and ShowGameOver fills the panel afterwards.
 */
#include "grid_snake/game_ma.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/number.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace grid_snake {
namespace {

void PlaySfx(const engine::AudioClip* clip) {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(clip);
}

// Degrees counter-clockwise from up, so the head's picture has to point up when it is not turned.
float HeadingOf(Cell direction) {
  if (direction == kRight) return -90;
  if (direction == kDown) return 180;
  if (direction == kLeft) return 90;
  return 0;
}

}  // namespace

// The static is made on the first call, so whoever asks first finds it ready, though empty until
// OnStart fills it.
engine::Ref<GameMa>& GameMa::Slot() {
  static engine::Ref<GameMa> live;
  return live;
}

GameMa* GameMa::instance() {
  return Slot().Get();
}

// Rows lie one after another: with 41 a side, cell (20, 20) is entry 20 + 41 * 20 = 840. at()
// throws past the end, but a bad x alone can land in another row, as (41, 0) reads (0, 1), so pass
// only cells known to be on the grid.
engine::Vec2 GameMa::Centre(Cell cell) const {
  return cordinates.at(static_cast<size_t>(cell.x) + static_cast<size_t>(N()) * static_cast<size_t>(cell.y));
}

void GameMa::OnStart() {
  flag = true;
  if (auto* ads = hub_services::AdsController::instance(); ads && ads->HasBanner()) ads->hideBanner();
  Slot() = engine::Ref<GameMa>(*this);
  counterScore = 0;
  isSpeed1 = isSpeed2 = isSpeed3 = isSpeed4 = isSpeed5 = false;
  if (auto* sound = hub_services::SoundManager::_inter(); sound && backgroundMusic) sound->Playmusic(backgroundMusic);
  if (gameOverPanel) gameOverPanel->SetActive(false);
  isUp = isDown = isRight = isLeft = false;
  SetSnakeColour(engine::Color::Black());
  if (fruitTemplate) m_fruit = &GetEngine().Instantiate(*fruitTemplate, fieldObj.Get());
  direction = kUp;
  // N() is 0 until this has run, so the start cell, (20, 20) with the default settings, can only
  // be worked out afterwards.
  BuildGrid();
  snakeHeadIndex = {N() / 2, N() / 2};
  snakeIndexes.push_back(snakeHeadIndex);
  // Taken out before the first fruit is drawn, or the fruit could land under the head.
  std::erase(openIndexes, snakeHeadIndex);
  engine::Object& head = TakeSegment(true);
  head.GetTransform().SetLocalPosition(Centre(snakeHeadIndex));
  snakeSegments.emplace_back(head);
  ShowSegmentFaces();
  SpwanFruit();
  StartRoutine(MovementUpdater());
}

void GameMa::BuildGrid() {
  gridBounds = {0, 0};
  cordinates.clear();
  // The cells run from -half to about half, one spacing after another in single precision: the grid a
  // stored spacing has always made.
  const float half = static_cast<float>(gridSize / 2);
  std::vector<float> centres;
  // With the defaults this gives -5, -4.75 and so on up to 5, which is 41 centres; the extra
  // spacing in the limit is what lets 5 itself in.
  for (float at = -half; at < half + gridSpacing; at += gridSpacing)
    centres.push_back(at);
  for (float y : centres) {
    // Each row adds one to both counts, so the grid is square and N() serves for columns and rows
    // alike.
    gridBounds = gridBounds + Cell{1, 1};
    for (float x : centres)
      cordinates.emplace_back(x, y);
  }
  openIndexes.clear();
  for (int x = 0; x < N(); ++x)
    for (int y = 0; y < N(); ++y)
      openIndexes.push_back({x, y});
}

engine::Routine GameMa::MovementUpdater() {
  while (alive) {
    // Worked out anew for each wait, so a speed step counts from the next one: 0.2 s at 5 moves a
    // second, about 0.067 s at 15. Ticks go on while flag is false, and MoveSnakeHead ignores
    // them.
    co_await engine::Seconds(1.0f / updatePerSecond);
    MoveSnakeHead(snakeHeadIndex + direction);
  }
}

// The wish stays set until another arrow is pressed, so a turn that is refused now is tried again
// on later frames.
void GameMa::Steer(bool isUpPressed, bool isDownPressed, bool isRightPressed, bool isLeftPressed) {
  PlaySfx(buttonClick);
  isUp = isUpPressed;
  isDown = isDownPressed;
  isRight = isRightPressed;
  isLeft = isLeftPressed;
  if (howToPlay) howToPlay->SetActive(false);
}

void GameMa::OnUpdate() {
  if (GetEngine().GetInput().BackPressed() && isPlayerDie) {
    homeClicked();
  } else if (GetEngine().GetInput().BackPressed() && qutDialogue) {
    // While the game runs the back key only ever shows the dialog; leaving or staying takes a tap.
    if (!qutDialogue->ActiveSelf()) flag = false;
    // Switched off first, so that a dialog already showing is activated afresh.
    qutDialogue->SetActive(false);
    qutDialogue->SetActive(true);
  }
  if (!flag) return;
  SteerTowardsPressed();
  ApplySpeedSteps();
}

void GameMa::SteerTowardsPressed() {
  Cell candidate = isUp ? kUp : isRight ? kRight : isLeft ? kLeft : isDown ? kDown : direction;
  // A turn changes axis against both the heading and the last move: no reversing, one turn a move.
  int axis = std::abs(candidate.y);
  // Moving up, a press of left is taken at once. Down pressed before the next move is then
  // refused, because oldDir is still vertical, and waits until the snake has gone one cell left.
  // Without the check on oldDir, two quick turns would send the head back into its own neck.
  if (axis != std::abs(direction.y) && axis != std::abs(oldDir.y)) direction = candidate;
}

void GameMa::ApplySpeedSteps() {
  struct Step {
    int score;
    float rate;
    bool GameMa::*applied;
  };
  // Kept in rising order of score, so if several steps fall due in one frame the last, fastest one
  // stands.
  static constexpr Step kSteps[] = {{16, 6, &GameMa::isSpeed1},
                                    {26, 7, &GameMa::isSpeed2},
                                    {36, 8, &GameMa::isSpeed3},
                                    {46, 9, &GameMa::isSpeed4},
                                    {56, 15, &GameMa::isSpeed5}};
  for (const Step& step : kSteps) {
    // At a score of 16 the rate becomes 6 and isSpeed1 is set, which stops the step from being
    // applied again on later frames.
    if (counterScore < step.score || this->*step.applied) continue;
    this->*step.applied = true;
    updatePerSecond = step.rate;
  }
}

void GameMa::MoveSnakeHead(Cell newPos) {
  if (!flag || !alive) return;
  oldDir = direction;
  // Checked before newPos is used any further, because Centre needs a cell that is on the grid.
  if (newPos.x < 0 || newPos.y < 0 || newPos.x >= N() || newPos.y >= N()) {
    Die("Deid");
    return;
  }
  bool ate = FruitPlaced() && newPos == fruitIndex;
  // Eating comes before the tail is considered. With a fruitScore of 1, excessLength goes from 0
  // to 1, the tail stays where it is, and the new segment below brings the count back to 0, all in
  // this move.
  if (ate) EatFruit();
  bool freesTail = excessLength <= 0;
  // The tail's cell is free when it moves on this step, so the head may follow it in.
  auto body = snakeIndexes.begin() + (freesTail ? 1 : 0);
  if (std::find(body, snakeIndexes.end(), newPos) != snakeIndexes.end()) {
    Die("Died 2");
    return;
  }
  engine::Object* segment = nullptr;
  if (freesTail) {
    excessLength = 0;
    // The tail's object becomes the new head, so a move without growth creates nothing.
    segment = snakeSegments.front().Get();
    snakeSegments.pop_front();
    // Has to happen before newPos is erased from openIndexes below: when the head follows the tail
    // into its cell, that cell must end up taken.
    openIndexes.push_back(snakeIndexes.front());
    snakeIndexes.erase(snakeIndexes.begin());
  } else {
    excessLength -= 1;
    segment = &TakeSegment(true);
  }
  snakeHeadIndex = newPos;
  snakeIndexes.push_back(newPos);
  std::erase(openIndexes, newPos);
  if (segment) {
    segment->GetTransform().SetLocalPosition(Centre(newPos));
    snakeSegments.emplace_back(*segment);
  }
  ShowSegmentFaces();
  if (ate || !FruitPlaced()) SpwanFruit();
}

void GameMa::EatFruit() {
  PlaySfx(foodCllect);
  // fruitScore sets only the growth; the score rises by one a fruit whatever its value.
  excessLength += fruitScore;
  counterScore += 1;
  if (score) score->SetText(hub_services::look::Number(counterScore));
  platform::LogDebug(engine::Format("fruit collect{0}", counterScore));
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  record.SetTotalgold(record.Totalgold() + 1);
  hub_services::VibrateOnHit(GetEngine());
  if (eatBurst) {
    // fruitIndex still names the eaten cell here, as SpwanFruit replaces it only at the end of the
    // move.
    eatBurst->GetTransform().SetLocalPosition(Centre(fruitIndex));
    eatBurst->Play();
  }
}

void GameMa::SpwanFruit() {
  // Draw among the free cells inside the markers; with none, there is no fruit until a move frees one.
  std::vector<Cell> eligible;
  for (Cell cell : openIndexes) {
    engine::Vec2 at = Centre(cell);
    // A cell exactly level with a marker stays in. Cell centres are used as local positions under
    // the field while markers are read in world space, so the two agree only as long as the field
    // sits unmoved at the origin.
    if (right && at.x > right->GetTransform().Position().x) continue;
    if (left && at.x < left->GetTransform().Position().x) continue;
    if (up && at.y > up->GetTransform().Position().y) continue;
    if (down && at.y < down->GetTransform().Position().y) continue;
    eligible.push_back(cell);
  }
  if (eligible.empty()) {
    fruitIndex = {-1, -1};
    if (m_fruit) m_fruit->SetActive(false);
    return;
  }
  fruitIndex = eligible[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(eligible.size())))];
  if (m_fruit) {
    m_fruit->SetActive(true);
    m_fruit->GetTransform().SetLocalPosition(Centre(fruitIndex));
  }
}

// The argument is ignored. segmentTemplate must be set, and the caller has to place the segment
// and add it to snakeSegments. nodeSize resizes the sprite alone; the collider keeps the
// template's size.
engine::Object& GameMa::TakeSegment(bool) {
  engine::Object& segment = GetEngine().Instantiate(*segmentTemplate, snakeSegmentHolder.Get());
  if (auto* renderer = segment.Get<engine::SpriteRenderer>()) {
    renderer->SetColor(snakeMaterial);
    renderer->SetSize({nodeSize, nodeSize});
  }
  return segment;
}

void GameMa::ShowSegmentFaces() {
  auto* sprites = GetEngine().GetSystem<engine::SpriteLibrary>();
  if (!sprites) return;
  size_t count = snakeSegments.size();
  // A move changes the look of two segments at most: the new head and the one that was the head
  // before it.
  for (size_t i = count >= 2 ? count - 2 : 0; i < count; ++i) {
    engine::Object* segment = snakeSegments[i].Get();
    if (!segment) continue;
    bool head = i + 1 == count;
    if (auto* renderer = segment->Get<engine::SpriteRenderer>())
      renderer->SetSprite(sprites->Get(head ? "grid_snake/head" : "grid_snake/body"));
    segment->GetTransform().SetLocalRotation(head ? HeadingOf(direction) : 0);
  }
}

void GameMa::SetSnakeColour(engine::Color colour) {
  // Kept as well as applied, because TakeSegment colours later segments from it.
  snakeMaterial = colour;
  for (auto& segment : snakeSegments)
    if (segment)
      if (auto* renderer = segment->Get<engine::SpriteRenderer>()) renderer->SetColor(colour);
}

void GameMa::Die(const char* why) {
  // A deadly zone and the checks in MoveSnakeHead can both report a death; the first report
  // counts.
  if (isPlayerDie) return;
  isPlayerDie = true;
  SetSnakeColour({1, 0, 0, 1});
  alive = false;
  if (howToPlay) howToPlay->SetActive(false);
  platform::LogDebug(why);
  // Stored now: a player who leaves during the death's 2 s keeps the record.
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  if (prefs.GetInt(kHighScore, 0) < counterScore) prefs.SetInt(kHighScore, counterScore);
  if (!m_awarded) {
    m_awarded = true;
    XpvalueSet();
  }
}

void GameMa::XpvalueSet() {
  if (xpCounter) xpCounter->Begin(counterScore, 2.0f);
  if (rankBar) rankBar->Award(static_cast<float>(counterScore));
}

void GameMa::ShowGameOver() {
  if (m_gameOverShown) return;
  m_gameOverShown = true;
  engine::Engine& engine = GetEngine();
  if (engine::Object* fruit = engine.FindWithTag("Fruit")) fruit->Destroy();
  platform::PreferenceStore& prefs = engine.Preferences();
  if (prefs.GetInt(kHighScore, 0) < counterScore) prefs.SetInt(kHighScore, counterScore);
  if (backButton) backButton->SetActive(false);
  if (gameOverScore) gameOverScore->SetText(hub_services::look::Number(counterScore));
  platform::LogDebug(engine::Format("game score is{0}", counterScore));
  // Read after the write above, so a new record already shows as the best.
  if (gameOverHighScore) gameOverHighScore->SetText("Best " + hub_services::look::Number(prefs.GetInt(kHighScore, 0)));
  if (gameOverPanel) gameOverPanel->SetActive(true);
  if (TotalCointxt)
    TotalCointxt->SetText(hub_services::look::Number(hub_services::PlayerDataManager::inter(engine).Totalgold()));
  PlaySfx(gameOver);
}

void GameMa::homeClicked() {
  // Once the snake has died there is no game left to play on, so home is taken without the question.
  if (isPlayerDie) {
    if (!m_leaving) BackButton();  // once: a second press while the ad plays must not queue another
    m_leaving = true;
    return;
  }
  flag = false;
  if (qutDialogue) qutDialogue->SetActive(true);
}

void GameMa::QuitNo() {
  flag = true;
  if (qutDialogue) qutDialogue->SetActive(false);
}

// The callback may run only after the interstitial, so it holds the engine and a reference to the
// dialog that it checks again, and does not use this object. Without an ads controller it runs at
// once.
void GameMa::BackButton() {
  engine::Engine& engine = GetEngine();
  engine::Ref<engine::Object> dialog = qutDialogue;
  auto leave = [&engine, dialog] {
    if (dialog) dialog->SetActive(false);
    platform::LogDebug("Quit");
    engine.LoadScene("home");
  };
  if (auto* ads = hub_services::AdsController::instance()) {
    ads->ShowInterstitial(this, leave);
  } else {
    leave();
  }
}

void GameMa::Restart() {
  engine::Engine& engine = GetEngine();
  auto replay = [&engine] { engine.LoadScene("SampleScene"); };
  if (auto* ads = hub_services::AdsController::instance()) {
    ads->ShowInterstitial(this, replay);
  } else {
    replay();
  }
}

}  // namespace grid_snake
