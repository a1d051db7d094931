// The board from the end of a volley on: accounting, scrolling, results, the boss finale, the continue,
// line clearing, the items and the reserved entities that make the reset possible.
#include <algorithm>
#include <ranges>
#include <string>

#include "engine/animation/tweens.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "framework/core/generic_ext.h"
#include "framework/core/log.h"
#include "framework/pool/object_pool_manager.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/ball.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_shake.h"
#include "ricochet/round/camera_zoom.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/launcher.h"
#include "ricochet/round/sfx.h"
#include "ricochet/round/supporter.h"

namespace Ricochet {

// Settles what the phase earned: three normal and two moving bricks report 3 as "normal", 2 as
// "moving" and 5 as "all". The counters and the money return to zero here, so EnterSuccess or
// EnterFailed, which call this again after EnterEnd, cannot pay the same phase twice.
void BrickPlayBoard::PayPhase() {
  if (AchievementsManager::IsValidInstance()) {
    AchievementsManager& missions = *AchievementsManager::Instance();
    if (m_normalDestroyCount > 0)
      missions.IncrementAchievements(AchievementCondition::DESTROY, m_normalDestroyCount, {"normal"});
    if (m_movingDestroyCount > 0)
      missions.IncrementAchievements(AchievementCondition::DESTROY, m_movingDestroyCount, {"moving"});
    if (std::int32_t all = m_normalDestroyCount + m_movingDestroyCount; all > 0)
      missions.IncrementAchievements(AchievementCondition::DESTROY, all, {"all"});
  }
  if (m_addedMoney > 0 && PlayerManager::Record()) PlayerManager::AddGamePoint(m_addedMoney);
  m_addedMoney = 0;
  m_normalDestroyCount = m_movingDestroyCount = 0;
}

// Closes the volley before the next row moves in. Once the score is stored and the reserved
// entities are pooled, a reset can no longer bring this phase back.
void BrickPlayBoard::EnterEnd() {
  PayPhase();
  ComboCount = 0;
  m_storedScore = Score();
  SetSpeedUp(false);
  CleanupInvalidSupporters();
  DestroyReservedEntities();
  m_waveRoutine = StartRoutine(NextWave());
}

engine::Routine BrickPlayBoard::NextWave() {
  // The level's own rows decide here, not IsClear: a boss stage won while bricks remain still waits and
  // ends its phase before the finale.
  bool levelClear = !m_level || m_level->IsClear();
  // HasBoss stays true after the boss falls while m_bossEntity goes empty, so the pair tells a
  // stage that never had a boss from one whose boss is beaten.
  bool bossAlive = HasBoss && m_bossEntity;
  if ((!levelClear || bossAlive) && EnableScroll) {
    if (!(HasBoss && !m_bossEntity)) {
      ScrollDownBricks(0.5f, false);
      // The scroll position has already grown by one, so CreateLine builds the row that now
      // belongs at the top; called before the scroll, it would build a row the board already has.
      // The colour bands follow because the new row can raise the highest durability.
      if (CreateLine(0.5f)) UpdateColorDefine();
    }
    co_await engine::Seconds(0.5f);
    EventMessenger::Broadcast(Message::EndPhase);
  }
  // Cleared before the result is checked: success and failure both reach StopRoundRoutines, which
  // would otherwise stop this routine while it is still running.
  m_waveRoutine = 0;
  CheckPlayResult();
}

void BrickPlayBoard::ScrollDownBricks(float duration, bool isSilent) {
  if (!m_level) return;
  // Rows keep their level numbers and only the scroll position moves: level row 12 is on screen
  // row 4 at scroll 8 and on screen row 3 at scroll 9.
  m_level->m_scrollPos += 1;
  m_level->m_phase += 1;
  std::vector<engine::Ref<Entity>> shown;
  for (auto& [id, entity] : m_entities)
    if (entity && entity->GetObject().ActiveSelf()) shown.push_back(entity);
  for (auto& entity : shown)
    if (entity) entity->MoveBy({0, -m_brickSize.y}, duration, {});
  if (!isSilent) PlaySfx(GetEngine(), IsEmptyRow(0) ? m_scrollDownSfx : m_failedSfx);
  EventMessenger::Broadcast(Message::ScrollDown);
}

bool BrickPlayBoard::IsEmptyRow(std::int32_t screenRow) const {
  return !m_level || m_level->IsClear(screenRow + m_level->m_scrollPos);
}

std::int32_t BrickPlayBoard::GetRemainedRows() const {
  if (!m_levelData || !m_level) return 0;
  // Counts the rows still above screen row 9: a top level row of 30 at scroll 12 leaves 30 - 21 =
  // 9. Near the end the difference turns negative and 0 is returned.
  return std::max(0, m_levelData->GetTopRow() - (m_level->m_scrollPos + 9));
}

bool BrickPlayBoard::IsClear() const {
  // A live boss keeps the round open whatever else is left.
  if (HasBoss) return !m_bossEntity;
  return (m_level && m_level->IsClear()) || !EnableScroll;
}

void BrickPlayBoard::FinishCleared() {
  CleanupAllSupporter();
  if (HasBoss && !m_bossEntity)
    m_finaleRoutine = StartRoutine(BossFinale());
  else
    SetState(STATE_SUCCESS);
}

void BrickPlayBoard::CheckPlayResult() {
  if (IsClear()) {
    FinishCleared();
    return;
  }
  bool bossDown = false;
  // The boss's field row is a level row, so a boss on row 10 counts as down once the scroll
  // position reaches 10.
  if (Destroyable* boss = m_bossEntity.Get()) bossDown = boss->FieldPoint().y - ScrollPos() <= 0;
  // A boss that reaches the fail row ends the round, though it has no slot there.
  SetState(IsEmptyRow(0) && !bossDown ? STATE_START : STATE_FAILED);
}

void BrickPlayBoard::ForceFailed() {
  // STATE_WAIT also covers the boss finale, so a win that is still playing out cannot be turned
  // into a failure.
  if (IsState(STATE_FAILED) || IsState(STATE_WAIT) || IsState(STATE_SUCCESS)) return;
  SetState(STATE_FAILED);
}

void BrickPlayBoard::EnterSuccess() {
  PayPhase();
  SetSpeedUp(false);
  Inactivate();
  if (Launcher* launcher = m_launcher.Get()) launcher->SetState(Launcher::STATE_END);
}

bool BrickPlayBoard::UpdateSuccess(double seconds) {
  if (seconds > 0.25) {
    EventMessenger::Broadcast(Message::ResultSuccess);
    SetState(STATE_WAIT);
  }
  return true;
}

void BrickPlayBoard::EnterFailed() {
  PayPhase();
  SetSpeedUp(false);
  Inactivate();
  if (Launcher* launcher = m_launcher.Get()) launcher->SetState(Launcher::STATE_DESTROYED);
  EventMessenger::Broadcast(Message::ResultFailed);
}

bool BrickPlayBoard::UpdateFailed(double seconds) {
  if (seconds > 0.1) SetState(STATE_WAIT);
  return true;
}

// Knocks out what is left after the boss in random order, one target every 0.05 seconds, so 20
// targets take about a second. Each reference is tested again when its turn comes, since the
// target may be gone by then.
engine::Routine BrickPlayBoard::BossFinale() {
  SetState(STATE_WAIT);
  std::vector<engine::Ref<Destroyable>> targets;
  for (auto& [id, destroyable] : m_destroyableEntities)
    if (destroyable && destroyable->IsActive) targets.push_back(destroyable);
  QIB::GenericExt::Shuffle(targets, GetEngine().GetRandom());
  for (auto& target : targets) {
    if (Destroyable* live = target.Get()) live->OnHit(-1, false);
    co_await engine::Seconds(0.05f);
  }
  DestroyReservedEntities();
  m_finaleRoutine = 0;
  SetState(STATE_SUCCESS);
}

void BrickPlayBoard::Remove3Lines() {
  SetState(STATE_CONTINUE);
}

void BrickPlayBoard::EnterContinue() {
  ShowProgress(true);
  m_continueRoutine = StartRoutine(ContinueLines());
}

engine::Routine BrickPlayBoard::ContinueLines() {
  // Inactivate switched the entities off when the round failed. OnDestroyedEntity gives score and
  // rewards only for active ones, so they are woken before the first row goes.
  Activate();
  for (std::int32_t row = 0; row < 3; ++row) {
    DestroyLine(row);
    co_await engine::Seconds(0.15f);
  }
  ShowProgress(false);
  DestroyReservedEntities();
  m_continueRoutine = 0;
  CheckPlayResult();
}

// Clears one screen row in two ways: a ray along the row finds the destroyables, even those that
// hold no slot in the level, and the row's slots lead to the supporters. The row is cleared in the
// level last, since the supporter loop still reads its slots.
void BrickPlayBoard::DestroyLine(std::int32_t screenRow) {
  engine::Object& layer = m_cellLayer ? *m_cellLayer : BaseTransform();
  engine::Vec2 p = layer.GetTransform().TransformPoint(GetSlotPosition(4, screenRow));
  std::int32_t levelRow = screenRow + ScrollPos();
  SpawnVfx(4, screenRow, m_destroyLineFxTemplate);
  if (auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>()) {
    int layerBit = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_destroyableLayer : 0;
    // The configured value is a layer number, not a mask: layer 5 becomes 1 << 5 = 32.
    engine::PhysicsFilter filter{.layerMask = 1u << static_cast<unsigned>(layerBit), .triggers = true};
    std::vector<engine::Ref<Destroyable>> hit;
    for (const auto& found : physics->RayCastAll(p - engine::Vec2{10, 0}, {1, 0}, engine::physics::kUnlimited, filter))
      if (found.collider)
        if (Destroyable* target = FindDestroyable(found.collider->GetObject())) hit.emplace_back(target);
    for (auto& target : hit)
      if (Destroyable* live = target.Get()) live->OnHit(-1, true);
  }
  if (m_level)
    if (Level::Row* row = m_level->GetRow(levelRow))
      for (auto& slot : row->m_columns)
        if (auto* supporter = dynamic_cast<Supporter*>(slot->m_entity.Get())) supporter->OnDestroyed();
  if (m_level) m_level->Clear(levelRow);
  if (CameraShake* shake = CameraShake::Instance()) shake->ShakeCamera(0.2f, 0.015f);
}

bool BrickPlayBoard::DestroyLastLine() {
  if (!m_level || m_lineBombRoutine) return false;
  // Turns a level row into a screen row: last row 14 at scroll 8 gives 6. Only 1 to 9 are
  // accepted, so neither the fail row nor a row above the screen can be bombed.
  std::int32_t r = m_level->GetLastRowIndex() - ScrollPos();
  if (r <= 0 || r > 9) return false;
  m_lineBombRoutine = StartRoutine(LineBomb(r));
  return true;
}

engine::Routine BrickPlayBoard::LineBomb(std::int32_t row) {
  // The round waits for the bomb: no volley may start until it is done.
  DestroyLine(row);
  co_await engine::Seconds(0.5f);
  // Pooling the bombed entities here and storing the score below move the reset's baseline past
  // the bomb: a later reset neither revives them nor takes back the points.
  DestroyReservedEntities();
  if (row == 9) {
    ScrollDownBricks(0.5f, false);
    if (CreateLine(0.5f)) UpdateColorDefine();
  }
  m_storedScore = Score();
  m_lineBombRoutine = 0;
  if (IsClear()) FinishCleared();
}

bool BrickPlayBoard::AddAddTemporaryBall() {
  Launcher* launcher = m_launcher.Get();
  if (!launcher) return false;
  float rate = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_addBallIncreaseRate : 0.7f;
  return launcher->AddTemporaryBall(rate, false) > 0;
}

void BrickPlayBoard::ResetPhase() {
  Launcher* launcher = m_launcher.Get();
  if (!launcher || m_isResetMode) return;
  ShowProgress(true);
  // Set before the recovery is forced, because OnRecoveryCompleted reads it to choose between
  // reset and end. It also turns away a second request while one is under way.
  m_isResetMode = true;
  launcher->ForceRecovery(false);
  if (engine::Object* fx = SpawnVfx(m_resetVisualFxTemplate))
    fx->SetParent(m_vfxAnchor ? m_vfxAnchor.Get() : &BaseTransform());
}

void BrickPlayBoard::OnRecoveryCompleted() {
  // A recovery can also end in another state, for example when Inactivate forces one, and must not
  // start an end phase over a result.
  if (!IsState(STATE_START)) return;
  SetState(m_isResetMode ? STATE_RESET : STATE_END);
}

// Drops the phase's kills, balls and money without paying them and puts the score back, so a phase
// that is played again is not rewarded twice.
void BrickPlayBoard::EnterReset() {
  m_normalDestroyCount = m_movingDestroyCount = 0;
  SetSpeedUp(false);
  m_addedBalls = m_addedMoney = 0;
  SetScore(m_storedScore);
  ComboCount = 0;
  m_resetRoutine = StartRoutine(ResetSteps());
}

engine::Routine BrickPlayBoard::ResetSteps() {
  if (engine::Camera* camera = PlayCamera()) ZoomCamera(*camera, 10, 0.5f, engine::Ease::InCubic);
  EventMessenger::Broadcast(Message::EndPhase);
  // Timed here, not by the zoom, which a shake or another zoom may replace.
  co_await engine::Seconds(0.5f);
  m_resetRoutine = 0;
  SetState(STATE_START);
  if (engine::Camera* camera = PlayCamera()) ZoomCamera(*camera, 7, 0.5f, engine::Ease::OutCubic);
  RevivalReservedEntities();
  if (Launcher* launcher = m_launcher.Get()) launcher->RestorePosition();
  if (OnUpdateScoreCallback) OnUpdateScoreCallback(Score(), 0, ComboCount);
  ShowProgress(false);
}

// Gives up the chance to revive this phase's entities. The list is moved out first, so the member
// is already empty during the teardown. Supporters leave their lists before they go to the pool,
// and an entity that is no longer registered is not pooled again.
void BrickPlayBoard::DestroyReservedEntities() {
  auto reserved = std::move(m_destroyedEntities);
  m_destroyedEntities.clear();
  for (const engine::Ref<Entity>& held : std::ranges::reverse_view(reserved)) {
    Entity* entity = held.Get();
    if (!entity) continue;
    if (auto* supporter = dynamic_cast<Supporter*>(entity)) RemoveSupporter(*supporter);
    if (DestroyEntity(*entity)) QIB::ObjectPoolManager::DestroyWithPool(&entity->GetObject());
  }
}

void BrickPlayBoard::RemoveSupporter(Supporter& supporter) {
  std::erase_if(m_supporterList, [&](const engine::Ref<Supporter>& s) { return s.Get() == &supporter || !s; });
  std::erase_if(m_warpOutList, [&](const engine::Ref<Supporter>& s) { return s.Get() == &supporter || !s; });
}

// Undoes OnDestroyedEntity, last destroyed first. The entities never left m_entities, so they need
// no new registration, only their active state, supporter listing, boss reference and slot.
void BrickPlayBoard::RevivalReservedEntities() {
  auto reserved = std::move(m_destroyedEntities);
  m_destroyedEntities.clear();
  for (const engine::Ref<Entity>& held : std::ranges::reverse_view(reserved)) {
    Entity* entity = held.Get();
    if (!entity) continue;
    entity->GetObject().SetActive(true);
    entity->Activate();
    if (auto* supporter = dynamic_cast<Supporter*>(entity)) {
      supporter->FadeIn(0.5f, true);
      bool listed = std::any_of(m_supporterList.begin(), m_supporterList.end(),
                                [&](const engine::Ref<Supporter>& s) { return s.Get() == supporter; });
      if (!listed) m_supporterList.emplace_back(supporter);
    }
    auto* cell = dynamic_cast<Cell*>(entity);
    if (cell && cell->Category() == CellCategory::Boss) m_bossEntity = dynamic_cast<Destroyable*>(cell);
    // A revived cell stands in its slot again, so the level's row tests see it.
    if (cell && cell->ReferedSlot && m_level && !cell->m_ignoreScrollDown) {
      cell->ReferedSlot->m_cell = cell->m_id;
      m_level->SetEntity(cell->FieldPoint().y, cell->FieldPoint().x, cell);
    }
  }
  for (auto& [id, entity] : m_entities)
    if (entity) entity->ResetoreState();
}

void BrickPlayBoard::CleanupInvalidSupporters() {
  // Supporters on screen row 1 or lower go, since the next scroll would carry them to the fail
  // row: at scroll 5 an unused one on level row 6 is removed and one on row 7 stays. Triggered
  // ones go wherever they stand. The loop runs backwards so that erasing does not shift entries
  // still to be visited.
  std::int32_t warnRow = ScrollPos() + 1;
  for (size_t i = m_supporterList.size(); i-- > 0;) {
    Supporter* supporter = m_supporterList[i].Get();
    if (!supporter) {
      m_supporterList.erase(m_supporterList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!supporter->IsTriggered && supporter->FieldPoint().y > warnRow) continue;
    supporter->Inactivate();
    supporter->FadeOut(0.5f, true);
    std::erase_if(m_warpOutList, [&](const engine::Ref<Supporter>& s) { return s.Get() == supporter; });
    m_supporterList.erase(m_supporterList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void BrickPlayBoard::CleanupAllSupporter() {
  for (auto& entry : m_supporterList)
    if (Supporter* supporter = entry.Get()) {
      supporter->Inactivate();
      supporter->FadeOut(0.5f, true);
    }
  m_supporterList.clear();
  m_warpOutList.clear();
}

void BrickPlayBoard::CleanupPhase() {
  m_normalDestroyCount = m_movingDestroyCount = 0;
  SetSpeedUp(false);
}

// Sends the ball to the first exit whose slot carries the same non-empty parameter as the entry's,
// or to a random exit when none matches. Dead references are pruned first because the search uses
// the rest unchecked. The chosen exit is marked as triggered, so CleanupInvalidSupporters removes
// it when the phase ends.
void BrickPlayBoard::WarpOut(Ball& ball, const Supporter& entry) {
  std::erase_if(m_warpOutList, [](const engine::Ref<Supporter>& s) { return !s; });
  if (m_warpOutList.empty()) return;
  Supporter* exit = nullptr;
  if (entry.ReferedSlot && !entry.ReferedSlot->m_param.empty())
    for (auto& candidate : m_warpOutList)
      if (candidate->ReferedSlot && candidate->ReferedSlot->m_param == entry.ReferedSlot->m_param) {
        exit = candidate.Get();
        break;
      }
  engine::Random& random = GetEngine().GetRandom();
  if (!exit) exit = m_warpOutList[static_cast<size_t>(random.Range(0, static_cast<int>(m_warpOutList.size())))].Get();
  exit->IsTriggered = true;
  ball.SetPosition(exit->GetTransform().Position());
  ball.SetDirection(random.Range(-1.0f, 1.0f) * 360.0f);
}

void BrickPlayBoard::OnActivateSpeedUp() {
  if (!IsActivatedSpeedUp) SetSpeedUp(true);
}

void BrickPlayBoard::SetSpeedUp(bool on) {
  if (on) {
    if (m_psSpeedUp) m_psSpeedUp->Play();
    float scale = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_speedUpTimeScale : 2.0f;
    GetEngine().SetTimeScale(scale > 0 ? scale : 2.0f);
    IsActivatedSpeedUp = true;
    return;
  }
  // Switching off does nothing unless the speed-up is on, so callers may ask for it at any time
  // and a time scale set elsewhere is left alone.
  if (!IsActivatedSpeedUp) return;
  if (m_psSpeedUp) m_psSpeedUp->Stop();
  GetEngine().SetTimeScale(1);
  IsActivatedSpeedUp = false;
}

void BrickPlayBoard::ActivateHelper() {
  if (!m_levelData || !m_helperFx) return;
  engine::Vec2 at = m_levelData->m_helperPosition;
  // A helper position of -100 or less on either axis shows no helper, and one that is already
  // showing is not restarted.
  if (at.x > -100 && at.y > -100 && !m_helperFx->GetObject().ActiveSelf()) {
    m_helperFx->GetObject().SetActive(true);
    m_helperFx->GetTransform().SetLocalPosition(at);
    m_helperFx->Play();
  }
}

void BrickPlayBoard::InactivateHelper() {
  if (m_helperFx && m_helperFx->GetObject().ActiveSelf()) m_helperFx->GetObject().SetActive(false);
}

}  // namespace Ricochet
