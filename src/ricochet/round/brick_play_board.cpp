/*
 * Takes the play board from an empty field to the start of each volley and keeps the register of
 * what stands on it. Prepare clears the last round, builds the visible rows and the boss and
 * enters the first state; the launcher's recovery callback later ends each volley. A destroyed
 * entity is switched off and held back instead of pooled, so a reset can revive it until the phase
 * is settled. Balls and money gathered meanwhile wait in counters that the end of the phase or the
 * next start empties.
 */
#include "ricochet/round/brick_play_board.h"

#include <algorithm>
#include <string>

#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "framework/core/log.h"
#include "framework/core/template_library.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/tables/enum_parse.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/cell_functions.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/fader.h"
#include "ricochet/round/launcher.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/round/supporter.h"

namespace Ricochet {

using QIB::Log;

namespace {

template <class Shown>
void PopUp(engine::Vec2 at, const Shown& shown, engine::Color colour) {
  if (QIB::UI::FloatingDigitDriver::IsValidInstance())
    QIB::UI::FloatingDigitDriver::Instance()->Activate(at, shown, colour, 1);
}

}  // namespace

Destroyable* BrickPlayBoard::Boss() const {
  return m_bossEntity.Get();
}

void BrickPlayBoard::PreInitialize() {
  StateMachine::PreInitialize();
  AddState(STATE_PREPARE, {}, [this] { EnterPrepare(); });
  AddState(
      STATE_READY, {}, [this] { EnterReady(); }, [this] { LeaveReady(); });
  AddState(
      STATE_START, [](double) { return true; }, [this] { EnterStart(); });
  AddState(STATE_END, {}, [this] { EnterEnd(); });
  AddState(STATE_RESET, {}, [this] { EnterReset(); });
  AddState(STATE_CONTINUE, {}, [this] { EnterContinue(); });
  AddState(
      STATE_SUCCESS, [this](double t) { return UpdateSuccess(t); }, [this] { EnterSuccess(); });
  AddState(
      STATE_FAILED, [this](double t) { return UpdateFailed(t); }, [this] { EnterFailed(); });
  AddState(STATE_WAIT);
}

void BrickPlayBoard::OnCreate() {
  StateMachine::OnCreate();
  SafeTransform();
  for (auto& wall : m_wallObjects)
    if (wall)
      if (auto* ps = wall->GetInChildren<engine::ParticleSystem>(true)) m_wallParticles[InstanceId(*wall)] = ps;
  if (Launcher* launcher = m_launcher.Get()) {
    engine::Ref<BrickPlayBoard> self(this);
    // The handler already set is kept and called first, so the board adds itself without cutting
    // it off. The callback holds a reference and tests it, because the launcher may outlive the
    // board.
    auto recovered = launcher->onRecoveryCompleted;
    launcher->onRecoveryCompleted = [self, recovered] {
      if (recovered) recovered();
      if (BrickPlayBoard* board = self.Get()) board->OnRecoveryCompleted();
    };
    auto speedUp = launcher->onActivateSpeedUp;
    launcher->onActivateSpeedUp = [self, speedUp] {
      if (speedUp) speedUp();
      if (BrickPlayBoard* board = self.Get()) board->OnActivateSpeedUp();
    };
    m_launcherPosition = launcher->GetTransform().LocalPosition();
  }
  InactivateHelper();
  if (m_psSpeedUp) m_psSpeedUp->Stop();
}

void BrickPlayBoard::OnDisable() {
  Clear();
  StateMachine::OnDisable();
}

// Left and Bottom give the place of slot (0, 0): with bricks one unit wide and high, column 4 on
// screen row 2 lies at (Left + 4, Bottom + 2).
engine::Vec2 BrickPlayBoard::GetSlotPosition(std::int32_t column, std::int32_t screenRow) const {
  return {m_brickSize.x * static_cast<float>(column) + Left(),
          m_brickSize.y * static_cast<float>(screenRow) + Bottom()};
}

// A cell's place is one brick height above its slot, and BuildRow and BuildBoss then move it down
// by that height. Larger cells are centred over the slots they cover: a cell of width 3 at column
// 2 is shifted by one brick width, to the middle of columns 2 to 4. Other entities get the plain
// slot position.
engine::Vec2 BrickPlayBoard::GetPositionInBoard(const Entity& entity, std::int32_t x, std::int32_t y) const {
  std::int32_t d = y - ScrollPos();
  if (const auto* cell = dynamic_cast<const Cell*>(&entity)) {
    float w = m_brickSize.x, h = m_brickSize.y;
    return {w * static_cast<float>(x) + Left() + w * static_cast<float>(cell->m_width - 1) * 0.5f,
            h + h * static_cast<float>(d) + Bottom() + h * static_cast<float>(cell->m_height - 1) * 0.5f};
  }
  return GetSlotPosition(x, d);
}

engine::Object* BrickPlayBoard::SpawnVfx(std::int32_t column, std::int32_t screenRow, const engine::Template* recipe) {
  engine::Object* instance = SpawnVfx(recipe);
  if (instance) instance->GetTransform().SetLocalPosition(GetSlotPosition(column, screenRow));
  return instance;
}

engine::Object* BrickPlayBoard::SpawnVfx(const engine::Template* recipe) {
  engine::Object* instance = QIB::ObjectPoolManager::InstantiateWithPool(recipe);
  if (!instance) return nullptr;
  // The parent is set before scale and position, which are local to it; a pooled instance may
  // still carry the values of its last use.
  instance->SetParent(m_vfxAnchor ? m_vfxAnchor.Get() : &BaseTransform());
  instance->GetTransform().SetLocalScale(1);
  instance->GetTransform().SetLocalPosition({});
  return instance;
}

// Runs at the start of Prepare and when the board is disabled. Entities held back for a reset are
// still in m_entities, so the last loop pools them with the rest.
void BrickPlayBoard::Clear() {
  StopRoundRoutines();
  m_warpOutList.clear();
  m_supporterList.clear();
  m_destroyedEntities.clear();
  if (engine::Object* ship = SpaceShip ? &SpaceShip->GetObject() : nullptr) {
    QIB::ObjectPoolManager::DestroyWithPool(ship);
    SpaceShip = nullptr;
  }
  if (Launcher* launcher = m_launcher.Get()) {
    launcher->Clear();
    launcher->GetObject().SetActive(false);
    launcher->GetTransform().SetLocalPosition(m_launcherPosition);
  }
  m_level = nullptr;
  m_levelData = nullptr;
  Log::Trace("Clear play board");
  std::vector<engine::Ref<Entity>> entities;
  entities.reserve(m_entities.size());
  for (auto& [id, entity] : m_entities)
    entities.push_back(entity);
  // The maps are emptied before anything is pooled, so code that runs while an entity is being
  // switched off finds nothing registered and cannot disturb the loop.
  m_entities.clear();
  m_destroyableEntities.clear();
  m_bossEntity = nullptr;
  for (auto& entity : entities)
    if (entity) QIB::ObjectPoolManager::DestroyWithPool(&entity->GetObject());
}

void BrickPlayBoard::StopRoundRoutines() {
  // A routine of the round just ended must never land on the next one.
  for (engine::RoutineId* id :
       {&m_waveRoutine, &m_finaleRoutine, &m_continueRoutine, &m_lineBombRoutine, &m_resetRoutine}) {
    // Only ids that are still set are stopped. A routine that leads to a result therefore clears
    // its own id first, or it would be stopped from within by the state it enters.
    if (*id) StopRoutine(*id);
    *id = 0;
  }
  if (m_isResetMode) ShowProgress(false);
  m_isResetMode = false;
  ShowProgress(false);
}

void BrickPlayBoard::Prepare(std::shared_ptr<const LevelData> levelData, std::shared_ptr<Level> level) {
  Log::Trace(
      "Prepare playboard - mode: " + QIB::Table::EnumName(levelData ? levelData->m_mode : LevelData::Mode::Stage) +
      ", level: " + std::to_string(levelData ? levelData->m_levelIndex : 0));
  // Clear drops the board's own level pointers, so the new ones are stored after it. The
  // parameters are held by value, which keeps the level alive even if the board was its last
  // owner.
  Clear();
  m_levelData = std::move(levelData);
  m_level = std::move(level);
  m_addedBalls = m_addedMoney = m_storedScore = ComboCount = m_movingCellOrder = 0;
  if (Launcher* launcher = m_launcher.Get()) launcher->Initialize(*this);
  HasBoss = false;
  if (m_level && m_levelData) {
    // Ten screen rows, 0 to 9, are filled from the scroll position. At scroll -3 the lowest three
    // have no level row and stay empty, and screen row 3 gets level row 0.
    for (std::int32_t i = 0; i <= 9; ++i) {
      std::int32_t row = i + m_level->m_scrollPos;
      if (row >= 0) BuildRow(row, i, false, 0.5f);
    }
    BuildBoss();
    UpdateColorDefine();
    // Rows of a stored level skip VerifyRowImplement in BuildRow; rows built from here on go
    // through it.
    m_level->IsStored = false;
  }
  // The state is entered afresh even when a replay finds the board already in it.
  m_curState = nullptr;
  m_curStateName.clear();
  SetState(STATE_PREPARE);
}

// HasBoss is set only once a boss stands on the board. If none can be made, the stage is won like
// a plain one instead of counting the missing boss as beaten.
void BrickPlayBoard::BuildBoss() {
  if (m_levelData->m_bossId <= 0) return;
  const engine::Template* recipe = Level::FindCell(m_levelData->m_bossId);
  auto* boss = QIB::ObjectPoolManager::InstantiateWithPool<Destroyable>(recipe);
  if (!boss) return;
  boss->GetObject().SetParent(m_cellLayer ? m_cellLayer.Get() : &BaseTransform());
  Attach(*boss, false);
  boss->SetFieldPosition(BOSS_POS_COLUMN, BOSS_POS_ROW);
  boss->SetDurability(m_levelData->m_bossDurability);
  m_bossEntity = boss;
  HasBoss = true;
  boss->MoveBy({0, -m_brickSize.y}, 0.5f, {});
  boss->Alpha(0);
}

void BrickPlayBoard::UpdateScaleAndPosition(engine::Rect rect) {
  SafeTransform().SetPosition(rect.Centre());
  // The position follows each call, but the scale is worked out once, because the second branch
  // below multiplies the current scale and would compound if it ran again.
  if (m_isInitializedScale) return;
  engine::Transform& base = BaseTransform().GetTransform();
  engine::Transform* effects =
      m_effectGroup && m_effectGroup.Get() != m_baseTransform.Get() ? &m_effectGroup->GetTransform() : nullptr;
  const QIB::UI::UiManag* ui = QIB::UI::UiManag::IsValidInstance() ? QIB::UI::UiManag::Instance() : nullptr;
  const QIB::UI::UiManag::RatioConfig* ratio = ui ? ui->CurrentRatioConfig() : nullptr;
  if (ratio && ratio->m_canvasScalerMatch > 0) {
    float s = ui->ReferenceAspectRatio() / ratio->m_canvasScalerMatch;
    base.SetLocalScale(s);
    if (effects) effects->SetLocalScale(s);
  } else if (ui && ui->ReferenceAspectRatio() > 0) {
    // The board keeps its share of the screen's width: a narrower screen shows it smaller.
    float s = ui->AspectRatio() / ui->ReferenceAspectRatio();
    base.SetLocalScale(base.LocalScale() * s);
    if (effects) effects->SetLocalScale(effects->LossyScale() * s);
  }
  // Never past the HUD's rectangle, 9 slots wide and 11 high with half a slot of wall on each side: a
  // screen made wider by a banner along its edge would otherwise push the board under the HUD's bars.
  float fit = std::min(rect.w / (9.0f * m_brickSize.x), rect.h / (11.0f * m_brickSize.y));
  if (base.LocalScale().y > fit) {
    base.SetLocalScale(fit);
    if (effects) effects->SetLocalScale(fit);
  }
  engine::Vec2 scale = base.LocalScale();
  Log::Trace("Update board scale: " + engine::Format("({0:F2}, {1:F2}, 1.00)", scale.x, scale.y));
  m_isInitializedScale = true;
}

void BrickPlayBoard::Attach(Entity& entity, bool attachTransform) {
  entity.AttachTo(*this, true, attachTransform);
  m_entities[entity.Id()] = entity;
  if (auto* destroyable = dynamic_cast<Destroyable*>(&entity)) m_destroyableEntities[entity.Id()] = destroyable;
}

void BrickPlayBoard::Detach(Entity& entity) {
  m_entities.erase(entity.Id());
  m_destroyableEntities.erase(entity.Id());
  entity.DetachFrom();
}

// Takes the entity out of both maps but, unlike Detach, does not call DetachFrom. Pooling is left
// to the caller: DestroyReservedEntities pools only on true, since false means the entity was not
// registered any more.
bool BrickPlayBoard::DestroyEntity(Entity& entity) {
  if (!m_entities.count(entity.Id())) return false;
  m_entities.erase(entity.Id());
  m_destroyableEntities.erase(entity.Id());
  return true;
}

void BrickPlayBoard::Activate() {
  for (auto& [id, entity] : m_entities)
    if (entity && !entity->IsActive) entity->Activate();
}

// Freezes the board for a result. The routines stop first, so none of them acts on entities that
// have been switched off.
void BrickPlayBoard::Inactivate() {
  IsPlaying = false;
  StopRoundRoutines();
  for (auto& [id, entity] : m_entities)
    if (entity) entity->Inactivate();
  if (Launcher* launcher = m_launcher.Get()) launcher->ForceRecovery(true);
}

// A collider may sit on a child of the entity, so the object and its direct parent are both tried,
// but nothing higher up. The result is null when neither is registered.
Destroyable* BrickPlayBoard::FindDestroyable(const engine::Object& object) const {
  std::int32_t id = InstanceId(object);
  const engine::Object* parent = object.Parent();
  if (Destroyable* boss = m_bossEntity.Get())
    if (boss->Id() == id || (parent && boss->Id() == InstanceId(*parent))) return boss;
  auto found = m_destroyableEntities.find(id);
  if (found != m_destroyableEntities.end() && found->second) return found->second.Get();
  if (!parent) return nullptr;
  found = m_destroyableEntities.find(InstanceId(*parent));
  return found != m_destroyableEntities.end() ? found->second.Get() : nullptr;
}

void BrickPlayBoard::OnHitWall(const engine::Object& wall) {
  auto found = m_wallParticles.find(InstanceId(wall));
  if (found != m_wallParticles.end() && found->second) found->second->Emit(1);
}

Destroyable* BrickPlayBoard::GetDestroyable(std::int32_t column, std::int32_t levelRow) const {
  auto slot = GetSlot(levelRow, column);
  return slot ? dynamic_cast<Destroyable*>(slot->m_entity.Get()) : nullptr;
}

std::shared_ptr<BrickPlayBoard::Level::Slot> BrickPlayBoard::GetSlot(std::int32_t levelRow, std::int32_t column) const {
  return m_level ? m_level->GetSlot(levelRow, column) : nullptr;
}

// Takes the first band that reaches the durability, which relies on limits in rising order. With
// rates 0.25, 0.5 and 1 and a highest durability of 80 the limits are 20, 40 and 80: a durability
// of 30 gets the second band, and anything above 80, as a boss may have, gets the last index. An
// empty list gives -1.
std::int32_t BrickPlayBoard::GetColorIndex(std::int32_t durability) const {
  for (const auto& band : m_colorDefineList)
    if (band.m_maxDurability >= durability) return band.m_colorIndex;
  return static_cast<std::int32_t>(m_colorDefineList.size()) - 1;
}

// The boss is left out, since a high durability of its own would stretch the bands until ordinary
// cells shared the lowest ones.
std::int32_t BrickPlayBoard::GetMaxDurability() const {
  std::int32_t most = 0;
  for (const auto& [id, destroyable] : m_destroyableEntities)
    if (destroyable && destroyable->Category() != CellCategory::Boss)
      most = std::max(most, destroyable->CurDurability());
  return most;
}

void BrickPlayBoard::UpdateColorDefine() {
  m_colorDefineList.clear();
  std::int32_t most = GetMaxDurability();
  if (ContentConfigure::IsValidInstance()) {
    const ContentConfigure& config = *ContentConfigure::Instance();
    for (std::int32_t i = 0; i < config.GetMaxColorType(); ++i) {
      float rate = static_cast<size_t>(i) < config.m_colorDivideRates.size()
                       ? config.m_colorDivideRates[static_cast<size_t>(i)]
                       : 1.0f;
      m_colorDefineList.push_back({static_cast<std::int32_t>(rate * static_cast<float>(most)), i});
    }
  }
  for (auto& [id, destroyable] : m_destroyableEntities)
    if (destroyable) destroyable->UpdateColor();
}

// Decides whether a destroyed entity goes for good or is held back. An inactive one leaves the
// register at once, without reward. An active one pays out, is switched off and waits in
// m_destroyedEntities, still registered; the result is then false because the board keeps it.
bool BrickPlayBoard::OnDestroyedEntity(Entity& entity) {
  auto* cell = dynamic_cast<Cell*>(&entity);
  // The boss stands on no slot; its field point names one that belongs to the level's own cells.
  if (m_level && cell && cell->Category() != CellCategory::Boss && !cell->m_ignoreScrollDown)
    m_level->Clear(entity.FieldPoint());
  if (!entity.IsActive) return DestroyEntity(entity);
  m_destroyedEntities.emplace_back(entity);
  engine::Vec2 at = entity.GetTransform().Position();
  if (std::int32_t v = entity.GetValue(Provider::ProviderType::Score); v > 0) {
    ++ComboCount;
    std::int32_t perBrick = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_scorePerBrick : 10;
    // The combo is raised before it is used, so the first scoring kill counts once; the third,
    // worth 2 at 10 points per brick, adds 2 * 10 * 3 = 60.
    std::int32_t added = v * perBrick * ComboCount;
    SetScore(Score() + added);
    if (OnUpdateScoreCallback) OnUpdateScoreCallback(Score(), added, ComboCount);
    PopUp(at, added, {1, 0.92156863f, 0.015686275f, 1});
    if (auto* brick = dynamic_cast<Brick*>(&entity)) {
      if (brick->Category() == CellCategory::Moving) ++m_movingDestroyCount;
      if (brick->Category() == CellCategory::Normal) ++m_normalDestroyCount;
    }
  }
  if (std::int32_t v = entity.GetValue(Provider::ProviderType::Life); v > 0) {
    // Balls and money only pile up here. EnterStart hands out the balls and PayPhase books the
    // money, so a reset can still drop both.
    m_addedBalls += v;
    PopUp(at, "BALL +" + std::to_string(v), {1, 0, 1, 1});
  }
  if (std::int32_t v = entity.GetValue(Provider::ProviderType::Money); v > 0) {
    m_addedMoney += v;
    PopUp(at, v, {0, 1, 1, 1});
  }
  if (m_bossEntity.Get() == &entity) m_bossEntity = nullptr;
  entity.GetObject().SetActive(false);
  return false;
}

// Returns the number of destroyables built, or -1 when there is no such row, which lets CreateLine
// tell a row without bricks from a missing one. m_level must be set whenever BuildRowImplement can
// supply a row.
std::int32_t BrickPlayBoard::BuildRow(std::int32_t levelRow, std::int32_t /*screenRow*/, bool isNewLine,
                                      float duration) {
  std::shared_ptr<Level::Row> row = BuildRowImplement ? BuildRowImplement(levelRow) : nullptr;
  if (!row) return -1;
  std::int32_t count = 0;
  engine::Object& layer = m_cellLayer ? *m_cellLayer : BaseTransform();
  for (std::int32_t column = 0; column < static_cast<std::int32_t>(row->m_columns.size()) && column < kColumns;
       ++column) {
    std::shared_ptr<Level::Slot> slot = row->m_columns[static_cast<size_t>(column)];
    if (!slot || slot->m_cell <= 0) continue;
    auto* cell = QIB::ObjectPoolManager::InstantiateWithPool<Cell>(Level::FindCell(slot->m_cell));
    if (!cell) {
      // An unknown cell would stand invisible in its slot and keep the round from ever being won.
      slot->m_cell = 0;
      slot->m_durability = 0;
      continue;
    }
    cell->GetObject().SetParent(&layer);
    Attach(*cell, false);
    cell->SetFieldPosition(column, levelRow);
    if (auto* destroyable = dynamic_cast<Destroyable*>(cell)) {
      destroyable->SetDurability(slot->m_durability);
      ++count;
    }
    if (auto* supporter = dynamic_cast<Supporter*>(cell)) {
      m_supporterList.emplace_back(supporter);
      for (auto& function : supporter->Functions())
        if (auto* warp = dynamic_cast<Function::Warp*>(function.Get());
            warp && warp->m_warpType == Function::Warp::WarpType::Out)
          m_warpOutList.emplace_back(supporter);
    }
    // A cell with this flag gives up its slot, so the level's row tests do not wait for it;
    // OnDestroyedEntity and the revival leave the slot alone for the same flag.
    if (cell->m_ignoreScrollDown) {
      slot->m_cell = 0;
      slot->m_durability = 0;
    } else {
      m_level->SetEntity(levelRow, column, cell);
    }
    cell->ReferedSlot = slot;
    cell->MoveBy({0, -m_brickSize.y}, duration, {});
    // Cells of a new row fade in as they move down, while those built by Prepare stay invisible
    // until LeaveReady.
    if (isNewLine)
      cell->FadeIn(duration, true);
    else
      cell->Alpha(0);
    if (cell->Category() == CellCategory::Moving) cell->SetBaseOrder(m_movingCellOrder++, 10);
  }
  if (m_level->IsStored) return count;
  if (VerifyRowImplement) VerifyRowImplement(*row);
  return count;
}

bool BrickPlayBoard::CreateLine(float duration) {
  return BuildRow(ScrollPos() + 9, 9, true, duration) >= 0;
}

void BrickPlayBoard::MakeShip() {
  Player::Launcher* record = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  engine::Object* instance = nullptr;
  if (record && record->Reference && Data::ShipTable::Instance())
    instance = Data::ShipTable::Instance()->Instantiate(*record->Reference);
  // Without a record or a table (a board on its own) the default ship flies.
  if (!instance) instance = QIB::ObjectPoolManager::InstantiateWithPool(QIB::TemplateLibrary::Find("Ships/Default"));
  auto* ship = instance ? instance->Get<Ricochet::SpaceShip>() : nullptr;
  if (!ship) return;
  if (record)
    ship->Initialize(*record, *this);
  else
    ship->Initialize(nullptr);
  engine::Object& anchor = m_launcherImplAnchor ? *m_launcherImplAnchor : BaseTransform();
  instance->SetParent(&anchor);
  instance->GetTransform().SetLocalRotation(0);
  instance->GetTransform().SetLocalPosition({});
  instance->GetTransform().SetLocalScale(1);
  SpaceShip = ship;
  if (Launcher* launcher = m_launcher.Get()) launcher->SetBallTemplate(ship->m_ballTemplate);
}

void BrickPlayBoard::EnterPrepare() {
  Log::Trace("GC - Collect");
  m_isResetMode = false;
  m_normalDestroyCount = m_movingDestroyCount = 0;
  // Clear has sent the last ship to the pool, so a newly prepared round gets one made from the
  // current launcher record.
  if (!SpaceShip) MakeShip();
  if (Launcher* launcher = m_launcher.Get()) launcher->SetState(Launcher::STATE_PREPARE);
  SetSpeedUp(false);
  if (OnUpdateScoreCallback) OnUpdateScoreCallback(Score(), 0, ComboCount);
  InactivateHelper();
}

void BrickPlayBoard::EnterReady() {
  if (Launcher* launcher = m_launcher.Get()) launcher->SetState(Launcher::STATE_SALLY);
}

void BrickPlayBoard::LeaveReady() {
  for (auto& [id, entity] : m_entities) {
    auto* cell = dynamic_cast<Cell*>(entity.Get());
    if (cell && cell->Category() != CellCategory::Boss) cell->FadeIn(0.5f, false);
  }
  Activate();
  if (Destroyable* boss = m_bossEntity.Get()) {
    engine::Object& object = boss->GetObject();
    // The resting place is read before the boss is lifted by 5 units and doubled in size, since
    // the move has to end there. The boss has its own one-second fade, which is why the loop above
    // passes it over.
    engine::Vec2 place = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition(place + engine::Vec2{0, 5});
    object.GetTransform().SetLocalScale(2);
    engine::TweenLocalMove(object, {.to = place, .seconds = 1, .ease = engine::Ease::OutBack}).OwnedBy(*boss);
    engine::TweenScale(object, engine::TweenSpec<float>{.to = 1.0f, .seconds = 1, .ease = engine::Ease::OutBack})
        .OwnedBy(*boss);
    boss->FadeIn(1, false);
  }
}

// Opens a volley, also after a reset; EnterReset has then already dropped the added balls, so none
// are applied. The launcher goes to standby last, once its balls have been added and the start has
// been announced.
void BrickPlayBoard::EnterStart() {
  IsPlaying = true;
  // The baseline the reset item returns to is the phase as it starts.
  m_storedScore = Score();
  SetSpeedUp(false);
  ApplyAddedBalls();
  m_isResetMode = false;
  EventMessenger::Broadcast(Message::StartPhase);
  if (Launcher* launcher = m_launcher.Get()) launcher->SetState(Launcher::STATE_STANDBY);
}

// The count is zeroed once the launcher and the level have been told, so the next volley does not
// add the same balls again.
void BrickPlayBoard::ApplyAddedBalls() {
  if (m_addedBalls <= 0) return;
  Log::Trace("Apply added balls - count: " + std::to_string(m_addedBalls));
  if (Launcher* launcher = m_launcher.Get()) launcher->AddBall(m_addedBalls);
  if (m_level) m_level->AddBall(m_addedBalls);
  m_addedBalls = 0;
}

// The result can be null when there is no main camera either, so ResetSteps tests it before each
// zoom.
engine::Camera* BrickPlayBoard::PlayCamera() const {
  if (engine::Camera* camera = m_camera.Get()) return camera;
  return engine::Camera::Main(GetEngine());
}

void BrickPlayBoard::ShowProgress(bool show) const {
  if (m_showProgress) m_showProgress(show);
}

}  // namespace Ricochet
