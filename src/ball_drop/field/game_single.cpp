/*
 * Plays in rounds: a volley is fired, the balls come back, blocks and props move down a row and a
 * new row fills row 0. GameInit lays out the field, then rebuilds a saved game or starts with one
 * ball. EndTouch fires, and OnUpdate ends the volley once topWidget holds as many returned balls
 * as controlBalls says, so code that adds or loses a ball must keep that count right. NextRound
 * then schedules JudgeFinish, which unlocks touch or schedules GameFinish.
 */
#include "ball_drop/field/game_single.h"

#include <algorithm>
#include <cmath>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/field/bottom_widget.h"
#include "ball_drop/field/canvas_fit.h"
#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/random_state.h"
#include "ball_drop/field/top_widget.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"

namespace ball_drop {
namespace {

constexpr float kTapSeconds = 0.2f;

// The material is edited in a local copy, so the change reaches the collider only through
// SetMaterial.
void SetBounce(engine::Object& object, float bounciness) {
  for (engine::Collider* collider : object.GetAllInChildren<engine::Collider>(true)) {
    engine::physics::Material material = collider->GetMaterial();
    material.restitution = bounciness;
    material.friction = 0;
    collider->SetMaterial(material);
  }
}

}  // namespace

void GameSingle::OnCreate() {
  Game::OnCreate();
  UpdateSkin();
}

// The order matters: the widgets' offsets feed LayOut, the widgets are then moved, and only
// afterwards are the slots collected, because CollectSlots stores world positions that a later
// move would leave stale.
void GameSingle::LayOutField() {
  const engine::Viewport& viewport = GetEngine().GetViewport();
  gameSize = {engine::Viewport::kReferenceWidth, viewport.ReferenceHeight()};
  inset = viewport.ReferenceHeight() >= 2 * engine::Viewport::kReferenceWidth ? 20.0f : 0.0f;
  GetTransform().SetLocalPosition({0, -inset / 100.0f});
  float topOffset = topWidget ? topWidget->topOffset : 200;
  float bottomOffset = bottomWidget ? bottomWidget->bottomOffset : 100;
  layout = LayOut(gameSize.y, topOffset, bottomOffset, inset);
  if (topWidget) topWidget->GetTransform().SetLocalPosition({0, layout.emitterY});
  if (bottomWidget) bottomWidget->GetTransform().SetLocalPosition({0, layout.floorY});
  if (topWidget) topWidget->UpdateLen(layout.emitterY - layout.floorY);
  bounciness = layout.bounciness;
  for (auto& object : bounceColliders)
    if (object) SetBounce(*object, bounciness);
  if (blocksParent) blocksParent->GetTransform().SetLocalPosition({0, layout.grid.y});
  if (frame) {
    float bottom = layout.floorY - 24, top = gameSize.y * 0.5f - 16;
    frame->GetTransform().SetLocalPosition({0, (bottom + top) / 2});
    frame->SetSize({712, top - bottom}, true);
  }
  // The markers are read where set-up has just put them.
  if (topWidget) topWidget->CollectSlots();
  if (bottomWidget) bottomWidget->CollectLanes();
}

void GameSingle::GameInit() {
  Game::GameInit();
  // Timers left from an earlier game are disarmed first, so they can't judge or finish the new
  // one.
  m_judgeIn = -1;
  m_finishIn = -1;
  LayOutField();
  rollNumber = 0;
  growBalls = 0;
  liveBlock.clear();
  liveProps.clear();
  waitToFast = -1;
  controlBalls = 0;
  lockTouch = true;
  UpdateSkin();
  rebuilt = ResumeGame();
  if (!rebuilt) {
    MakeBall({layout.emitterX() - 100, layout.emitterY - 16}, false);
    controlBalls = 1;
    isNewGame = true;
    BornBlock();
  }
  // Nothing else unlocks the first volley; the wait starts with play.
  Schedule(m_judgeIn, 0.5f);
}

void GameSingle::GameStart() {
  Game::GameStart();
}

void GameSingle::MakeBall(engine::Vec2 at, bool isDouble) {
  if (!dotsParent) return;
  DotWidget& dot = NewDot(*dotsParent, at, true);
  if (isDouble) dot.DoubleSize();
  if (topWidget) topWidget->InsertPrepareDots(dot);
}

// Five balls with a lineNum of 3 land at offsets (0,0), (40,0), (80,0), (0,40) and (40,40). The
// check on lineNum also keeps the modulo and division from dividing by zero.
void GameSingle::BornBalls(engine::Object& parent, engine::Vec2 position, int num, int lineNum, bool isGravityDown) {
  if (lineNum <= 0) return;
  for (int k = 0; k < num; ++k) {
    engine::Vec2 at{position.x + static_cast<float>(k % lineNum) * 40,
                    position.y + static_cast<float>(k / lineNum) * 40};
    DotWidget& dot = NewDot(parent, at, isGravityDown);
    if (topWidget) topWidget->InsertPrepareDots(dot);
  }
}

void GameSingle::BornBlock() {
  int rows = layout.rows;
  // With 9 rows, floor(4 * 0.5) = 2 fills rows 2, 1 and 0, starting from rows -2, -3 and -4. With
  // 4 rows floor gives -1 and no row, where a plain cast would give 0.
  for (int t = static_cast<int>(std::floor((rows - 5) * 0.5)), o = 2; t >= 0; --t, ++o) {
    UpdateRandomState(GetEngine(), -1);
    NewRowBlocks(o, t);
  }
}

// A negative fromRow starts the block outside the grid in its target column; zero, as ResumeGame
// passes, starts it on its cell. The bounce is set here because LayOutField reaches only
// bounceColliders.
void GameSingle::PlaceBlock(int type, engine::Vec2 colRow, bool halfRow, std::int64_t number, int fromRow) {
  if (!blocksParent) return;
  engine::Vec2 target = CellCentre(layout, colRow.x, colRow.y, halfRow);
  engine::Vec2 start = fromRow < 0 ? engine::Vec2{target.x, static_cast<float>(fromRow) * layout.cell.y} : target;
  BlockWidget& block = NewBlock(*blocksParent, static_cast<BlockWidget::BlockType>(type), start);
  SetBounce(block.GetObject(), bounciness);
  block.isHalfRow = halfRow;
  block.GotoTarget(colRow, target);
  block.UpdateNumber(number);
  liveBlock.emplace_back(block);
}

void GameSingle::PlaceProp(int type, engine::Vec2 colRow, bool halfRow, int fromRow) {
  if (!blocksParent) return;
  engine::Vec2 target = CellCentre(layout, colRow.x, colRow.y, halfRow);
  engine::Vec2 start = fromRow < 0 ? engine::Vec2{target.x, static_cast<float>(fromRow) * layout.cell.y} : target;
  PropsWidget& prop = NewProps(*blocksParent, static_cast<PropsWidget::PropsType>(type), start);
  prop.isHalfRow = halfRow;
  prop.GotoTarget(colRow, target);
  liveProps.emplace_back(prop);
}

// The row number rises before the draw, so a new game's first row is drawn as number 1. Dead
// references go first because DrawRow is given the size of liveProps.
void GameSingle::NewRowBlocks(int offsetNum, int toNum) {
  rollNumber += 1;
  std::erase_if(liveProps, [](const engine::Ref<PropsWidget>& prop) { return !prop; });
  RowState state{.rollNumber = rollNumber,
                 .growBalls = growBalls,
                 .controlBalls = controlBalls,
                 .liveProps = static_cast<int>(liveProps.size()),
                 .allBallLimit = AllBallLimit};
  for (const NewPiece& piece : DrawRow(layout, state, GetEngine().GetRandom())) {
    engine::Vec2 cell{static_cast<float>(piece.column), static_cast<float>(toNum)};
    if (piece.kind == NewPiece::Kind::Block)
      PlaceBlock(piece.type, cell, piece.halfRow, piece.number, -offsetNum);
    else
      PlaceProp(piece.type, cell, piece.halfRow, -offsetNum);
  }
}

// Old pieces move down before the new row enters row 0; the other way round, the new row would be
// shifted with them.
void GameSingle::NextRound() {
  std::erase_if(liveBlock, [](const engine::Ref<BlockWidget>& block) { return !block; });
  std::erase_if(liveProps, [](const engine::Ref<PropsWidget>& prop) { return !prop; });
  for (auto& block : liveBlock) {
    engine::Vec2 cell{block->mColRow.x, block->mColRow.y + 1};
    block->GotoTarget(cell, CellCentre(layout, cell.x, cell.y, block->isHalfRow));
  }
  // The loop runs over a copy because a cleared prop is erased from liveProps by RecycleProp.
  for (auto& prop : std::vector<engine::Ref<PropsWidget>>(liveProps)) {
    if (!prop) continue;
    engine::Vec2 cell{prop->mColRow.x, prop->mColRow.y + 1};
    // With 9 rows, a prop leaving row 8 gets row 9, outside the grid, and shrinks away instead.
    if (cell.y >= static_cast<float>(layout.rows)) {
      prop->mColRow = cell;
      prop->PlayGoneScale(0);
    } else {
      prop->GotoTarget(cell, CellCentre(layout, cell.x, cell.y, prop->isHalfRow));
    }
  }
  NewRowBlocks(2, 0);
  Schedule(m_judgeIn, 1);
}

// With 9 rows, a block in row 8 ends the game, while one in row 7 only swings, provided no ending
// block came before it in the list.
void GameSingle::JudgeFinish() {
  m_judgeIn = -1;
  auto rows = static_cast<float>(layout.rows);
  bool ending = false;
  for (auto& block : liveBlock) {
    if (!block) continue;
    if (block->mColRow.y >= rows - 1) {
      block->PlaySwing(0);
      ending = true;
    } else if (block->mColRow.y >= rows - 2 && !ending) {
      block->PlaySwing(0);
    }
  }
  if (ending) {
    status = PLAYSTATUS::STOP;
    Schedule(m_finishIn, 1);
  } else {
    lockTouch = false;
  }
}

void GameSingle::GameFinish() {
  m_finishIn = -1;
  status = PLAYSTATUS::STOP;
  status = PLAYSTATUS::NONE;
  if (screen) screen->FieldFinished();
}

// A timer at zero or above is running, and the method it fires resets it to -1. The judgement runs
// first, so a finish it schedules already loses this frame's dt.
void GameSingle::RunPending(float dt) {
  // Nothing is judged before play: a rebuilt game may stand at its end already, and ends once it is played on,
  // with its score, not on its menu.
  if (status == PLAYSTATUS::NONE) return;
  if (m_judgeIn >= 0) {
    m_judgeIn -= dt;
    if (m_judgeIn <= 0) JudgeFinish();
  }
  if (m_finishIn >= 0) {
    m_finishIn -= dt;
    if (m_finishIn <= 0) GameFinish();
  }
}

void GameSingle::OnUpdate() {
  const engine::Time& time = GetEngine().GetTime();
  if (status == PLAYSTATUS::RUN) {
    waitNextSound -= time.deltaTime;
    // SwitchPrepare clears isShot, so this branch runs once per volley. Touch is locked again here
    // and stays so until JudgeFinish has looked at the moved rows.
    if (topWidget && topWidget->isShot && static_cast<int>(topWidget->dotsSecPrepareList.size()) == controlBalls) {
      waitToFast = -1;
      if (screen) screen->OnStopFast();
      topWidget->SwitchPrepare();
      lockTouch = true;
      NextRound();
    }
    // EndTouch starts this wait at six seconds; a volley that ends sooner cancels it above.
    if (waitToFast != -1) {
      waitToFast -= time.deltaTime;
      if (waitToFast <= 0) {
        waitToFast = -1;
        if (screen) screen->ShowFast();
      }
    }
  }
  RunPending(time.deltaTime);
  BaseUpdate();
}

void GameSingle::ShowText(engine::Vec2 world, const std::string& text, engine::Color colour, float fontSize) {
  if (!textParent) return;
  NewText(*textParent, textParent->GetTransform().InverseTransformPoint(world), text, colour, fontSize);
}

void GameSingle::ShowPs(engine::Vec2 world, PSWidget::PSType type, engine::Color colour) {
  if (!psParent) return;
  NewPS(*psParent, psParent->GetTransform().InverseTransformPoint(world), type, colour);
}

void GameSingle::ForceAddDot(int number, int) {
  if (number <= 0) return;
  controlBalls += number;
  growBalls += static_cast<int>(RoundEven(number / 3.0));
  int w = std::min(number, 10);
  for (int k = 0; k < number; ++k) {
    // For 12 balls, w is 10: the first row starts at x offset -168 and height (2 - 0 + 7) * 32 =
    // 288, and the last two balls are at 256. The row factor doesn't fall below 7, so the lowest
    // possible height is 224 over emitterY.
    float x = layout.emitterX() + (static_cast<float>(k % w) - static_cast<float>(w) * 0.5f) * 33.6f;
    float y = layout.emitterY + static_cast<float>(number / 6 - k / w + 7) * 32;
    MakeBall({x, y}, false);
  }
}

// The copies have to return as well, so they join controlBalls; otherwise the volley would end
// with balls still out.
std::vector<DotWidget*> GameSingle::ExtarDot(DotWidget& source, int number, bool needSameLevel) {
  std::vector<DotWidget*> copies = Game::ExtarDot(source, number, needSameLevel);
  controlBalls += number;
  growBalls += 1;
  return copies;
}

// A lost ball doesn't return to topWidget, so without the decrement the returned balls could not
// match controlBalls and the volley would not end.
void GameSingle::MissDot() {
  controlBalls -= 1;
  missedBalls += 1;
}

void GameSingle::RecycleBlocks(BlockWidget& block) {
  Game::RecycleBlocks(block);
  std::erase(liveBlock, engine::Ref<BlockWidget>(block));
}

void GameSingle::RecycleProp(PropsWidget& prop) {
  Game::RecycleProp(prop);
  std::erase(liveProps, engine::Ref<PropsWidget>(prop));
}

void GameSingle::GameRevive() {
  isNewGame = false;
  auto rows = static_cast<float>(layout.rows);
  // With 9 rows this clears rows 6 to 8. It walks a copy because RecycleBlocks erases from
  // liveBlock.
  for (auto& block : std::vector<engine::Ref<BlockWidget>>(liveBlock))
    if (block && block->mColRow.y >= rows - 3) block->Clear(false);
  SaveGame();
}

// A save during a volley stores the rows as they will stand after it: a block in row 4 is saved in
// row 5, and the shot flag is saved too. ResumeGame adds the new row 0 when lastAddRow is set.
// Used props and blocks without a positive number are left out.
void GameSingle::SaveGame() {
  bool s = topWidget && topWidget->isShot;
  float up = s ? 1.0f : 0.0f;
  std::vector<DataBlocks> blocks;
  for (auto& block : liveBlock)
    if (block && block->number > 0)
      blocks.push_back(
          {static_cast<int>(block->mType), {block->mColRow.x, block->mColRow.y + up}, block->isHalfRow, block->number});
  std::vector<DataProps> props;
  for (auto& prop : liveProps)
    if (prop && prop->isActive)
      props.push_back({static_cast<int>(prop->mType), {prop->mColRow.x, prop->mColRow.y + up}, prop->isHalfRow});
  std::vector<DataDots> dots;
  if (dotsParent)
    for (DotWidget* dot : dotsParent->GetAllInChildren<DotWidget>())
      if (dot->IsActiveAndEnabled() && !dot->isDead) dots.push_back({dot->isDouble});
  GameUser& user = GameUser::Instance();
  user.SaveLastGameData(isNewGame, screen && screen->RunStartVideo(), screen ? screen->GameVideoTimes() : 0,
                        screen ? screen->CostTim() : 0, rollNumber, s, std::move(dots), std::move(blocks),
                        std::move(props), screen ? screen->TargetScore() : 0);
}

bool GameSingle::ResumeGame() {
  GameUser& user = GameUser::Instance();
  if (user.dataDotsList.empty()) return false;
  isNewGame = user.lastNewGameStatus;
  rollNumber = user.lastRollNumber;
  // growBalls is not among the saved values, so it is derived from the row number: 9 with a
  // maxRowBall of 4 gives 2.25, rounded to 2.
  growBalls =
      static_cast<int>(std::max<std::int64_t>(RoundEven(static_cast<double>(rollNumber) / layout.maxRowBall), 1));
  auto n = static_cast<int>(user.dataDotsList.size());
  controlBalls = n;
  for (int k = 0; k < n; ++k) {
    float x = layout.emitterX() + static_cast<float>(k % 10 - 6) * 40;
    float y = layout.emitterY + static_cast<float>(n / 10 - k / 10 + 1) * 32;
    MakeBall({x, y}, user.dataDotsList[static_cast<size_t>(k)].isDouble);
  }
  for (const DataBlocks& block : user.dataBlocksList)
    PlaceBlock(block.typeIndex, {block.colRow.x, block.colRow.y}, block.isHalfRow, block.number, 0);
  for (const DataProps& prop : user.dataPropsList)
    if (prop.colRow.y < static_cast<float>(layout.rows))
      PlaceProp(prop.typeIndex, {prop.colRow.x, prop.colRow.y}, prop.isHalfRow, 0);
  if (user.lastAddRow) NewRowBlocks(2, 0);
  return true;
}

void GameSingle::UpdateSkin() {
  const DotSkinInfo& skin = DotSkins::At(GameUser::Instance().curSkin);
  acceptTrail = skin.acceptTrail;
  trailColor = skin.trailColor;
  trailStartWidth = TrailStartWidth(skin.trailWidth, GetEngine().GetViewport().Output());
  dotStatus0 = engine::Format("ball_drop/tex/{0}-1", skin.skinCode);
  dotStatus1 = engine::Format("ball_drop/tex/{0}-2", skin.skinCode);
  collideEffect = skin.sfxColldide.empty() ? "sfx_dot_default" : skin.sfxColldide;
  if (!dotsParent) return;
  for (DotWidget* dot : dotsParent->GetAllInChildren<DotWidget>())
    if (dot->IsActiveAndEnabled()) dot->SwitchShooter(dot->acceptShoot, true);
}

// With useScale the vector has a negative y for every x: x = 0 gives (0, -200) and x = 2 about (2,
// -1), so a touch further out flattens the aim. Otherwise it runs from the last marker, where
// balls are fired, to pos.
engine::Vec2 GameSingle::GetVector(engine::Vec2 pos, bool useScale) const {
  if (useScale) return {pos.x, -2 / (std::abs(pos.x) + 0.01f)};
  engine::Vec2 from = topWidget && !topWidget->dotsDownList.empty() ? topWidget->dotsDownList.back() : engine::Vec2{};
  return pos - from;
}

void GameSingle::StartTouch(engine::Vec2) {
  deltaTouchTim = GetEngine().GetTime().unscaledTime;
}

// A touch of up to 0.2 seconds counts as a tap and shows no aim. Unscaled time keeps that limit
// independent of game speed.
void GameSingle::HoldTouch(engine::Vec2 world) {
  if (lockTouch || !topWidget || topWidget->isShot) return;
  if (GetEngine().GetTime().unscaledTime - deltaTouchTim <= kTapSeconds) return;
  topWidget->SwitchEmiter(true);
  topWidget->UpdateEmiter(VectorDegrees(GetVector(world, true)), world.y);
}

// A tap aims at the touched point, while a longer touch keeps the angle HoldTouch last set. Aiming
// must precede ShotDot, which fires along the stored rotation.
void GameSingle::EndTouch(engine::Vec2 world) {
  if (lockTouch || !topWidget || topWidget->isShot) return;
  if (GetEngine().GetTime().unscaledTime - deltaTouchTim <= kTapSeconds)
    topWidget->UpdateEmiter(VectorDegrees(GetVector(world, false)), world.y);
  waitToFast = 6;
  topWidget->SwitchEmiter(false);
  topWidget->ShotDot(force);
}

// Counts the ball objects themselves, so the result does not depend on the running tally in
// controlBalls.
int GameSingle::LiveBallCount() const {
  int count = 0;
  if (dotsParent)
    for (DotWidget* dot : dotsParent->GetAllInChildren<DotWidget>())
      if (dot->IsActiveAndEnabled() && !dot->isDead) ++count;
  return count;
}

}  // namespace ball_drop
