#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/core/state_machine.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_data.h"

namespace engine {
struct AudioClip;
}

namespace Ricochet {

class Entity;
class Destroyable;
class Supporter;
class Launcher;
class SpaceShip;
class Ball;

// The play field: 9 columns by 11 screen rows showing the runtime level as cells, with the launcher at the
// bottom. It runs one round as a state machine: build, arrive, one volley a phase, scroll, decide.
class BrickPlayBoard : public QIB::StateMachine {
 public:
  using Level = Marmote::MereJoy::Tessel::Level;
  using LevelData = Marmote::MereJoy::Tessel::LevelData;
  using BuildRowDelegate = std::function<std::shared_ptr<Level::Row>(std::int32_t levelRow)>;
  using VerifyRowDelegate = std::function<void(Level::Row&)>;
  using UpdateScoreCallback = std::function<void(std::int32_t score, std::int32_t added, std::int32_t combo)>;
  struct ColorDefine {
    std::int32_t m_maxDurability = 0;
    std::int32_t m_colorIndex = 0;
  };

  static constexpr const char* STATE_PREPARE = "prepare";
  static constexpr const char* STATE_READY = "ready";
  static constexpr const char* STATE_START = "start";
  static constexpr const char* STATE_END = "end";
  static constexpr const char* STATE_RESET = "reset";
  static constexpr const char* STATE_CONTINUE = "continue";
  static constexpr const char* STATE_SUCCESS = "success";
  static constexpr const char* STATE_FAILED = "failed";
  static constexpr const char* STATE_WAIT = "wait";
  static constexpr std::int32_t BOSS_POS_ROW = 6;
  static constexpr std::int32_t BOSS_POS_COLUMN = 3;
  static constexpr std::int32_t kColumns = 9;
  static constexpr std::int32_t kScreenRows = 11;

  // Scene parts, set by the board's builder.
  std::vector<ColorDefine> m_colorDefineList;
  engine::Ref<engine::Object> m_baseTransform, m_effectGroup, m_cellLayer, m_ballLayer, m_vfxAnchor,
      m_launcherImplAnchor;
  engine::Vec2 m_brickSize{1, 1};
  engine::Ref<Launcher> m_launcher;
  engine::Ref<engine::ParticleSystem> m_psSpeedUp, m_helperFx;
  const engine::Template* m_destroyLineFxTemplate = nullptr;
  const engine::Template* m_resetVisualFxTemplate = nullptr;
  const engine::AudioClip* m_scrollDownSfx = nullptr;
  const engine::AudioClip* m_failedSfx = nullptr;
  std::vector<engine::Ref<engine::Object>> m_wallObjects;
  // The camera the reset zooms; the main camera when unset.
  engine::Ref<engine::Camera> m_camera;
  // Shows or hides the interface's progress overlay; handed in by the scene.
  std::function<void(bool)> m_showProgress;

  // Supplied by the play mode and the play sub-scene.
  BuildRowDelegate BuildRowImplement;
  VerifyRowDelegate VerifyRowImplement;
  UpdateScoreCallback OnUpdateScoreCallback;

  engine::Ref<Ricochet::SpaceShip> SpaceShip;
  bool IsPlaying = false;
  std::int32_t ComboCount = 0;
  bool HasBoss = false;
  bool IsActivatedSpeedUp = false;
  bool EnableScroll = true;

  // Geometry, board-local.
  float Left() const { return m_brickSize.x * -9 * 0.5f + 0.5f; }
  float Bottom() const { return m_brickSize.y * -11 * 0.5f + 0.5f; }
  engine::Vec2 BrickSize() const { return m_brickSize; }
  Level* GetLevel() const { return m_level.get(); }
  const LevelData* GetLevelData() const { return m_levelData.get(); }
  std::int32_t Phase() const { return m_level ? m_level->m_phase : 0; }
  void SetPhase(std::int32_t phase) {
    if (m_level) m_level->m_phase = phase;
  }
  std::int32_t Score() const { return m_level ? m_level->m_score : 0; }
  void SetScore(std::int32_t score) {
    if (m_level) m_level->m_score = score;
  }
  std::int32_t ScrollPos() const { return m_level ? m_level->m_scrollPos : 0; }
  engine::Object& BaseTransform() const { return m_baseTransform ? *m_baseTransform : GetObject(); }
  // The board's own transform, fetched once and kept.
  engine::Transform& SafeTransform() {
    if (!m_transform) m_transform = &GetTransform();
    return *m_transform;
  }
  Destroyable* Boss() const;

  engine::Vec2 GetSlotPosition(std::int32_t column, std::int32_t screenRow) const;
  // Where an entity anchored at column x, level row y stands: a cell centred on its slots, one row up.
  engine::Vec2 GetPositionInBoard(const Entity& entity, std::int32_t x, std::int32_t y) const;
  engine::Object* SpawnVfx(std::int32_t column, std::int32_t screenRow, const engine::Template* recipe);
  engine::Object* SpawnVfx(const engine::Template* recipe);

  // The round: the asset and its runtime level, shared with the play sub-scene.
  void Prepare(std::shared_ptr<const LevelData> levelData, std::shared_ptr<Level> level);
  void Clear();
  void CleanUp() { Clear(); }
  // Moves the board onto the HUD's rectangle (world units); once, scales it to the screen's shape, never
  // past the rectangle.
  void UpdateScaleAndPosition(engine::Rect rect);
  void Attach(Entity& entity, bool attachTransform);
  void Detach(Entity& entity);
  bool DestroyEntity(Entity& entity);
  void Activate();
  void Inactivate();
  Destroyable* FindDestroyable(const engine::Object& object) const;
  void OnHitWall(const engine::Object& wall);
  Destroyable* GetDestroyable(std::int32_t column, std::int32_t levelRow) const;
  std::shared_ptr<Level::Slot> GetSlot(std::int32_t levelRow, std::int32_t column) const;
  std::int32_t GetColorIndex(std::int32_t durability) const;
  std::int32_t GetMaxDurability() const;
  void UpdateColorDefine();
  // True when the caller should return the entity to the pool at once.
  bool OnDestroyedEntity(Entity& entity);
  std::int32_t BuildRow(std::int32_t levelRow, std::int32_t screenRow, bool isNewLine, float duration);
  bool CreateLine(float duration);

  // Phases, scrolling and results.
  void ScrollDownBricks(float duration, bool isSilent);
  bool IsEmptyRow(std::int32_t screenRow) const;
  bool IsWarning() const { return !IsEmptyRow(1); }
  std::int32_t GetRemainedRows() const;
  bool IsClear() const;
  void CheckPlayResult();
  void ForceFailed();
  void DestroyLine(std::int32_t screenRow);
  void Remove3Lines();
  bool DestroyLastLine();
  // False when no ball could be added; the item is then not charged.
  bool AddAddTemporaryBall();
  void ResetPhase();
  void WarpOut(Ball& ball, const Supporter& entry);
  void ActivateHelper();
  void InactivateHelper();
  void ApplyAddedBalls();
  void ClearAddedBalls() { m_addedBalls = 0; }
  void DestroyReservedEntities();
  void RevivalReservedEntities();
  void CleanupInvalidSupporters();
  void CleanupAllSupporter();
  void CleanupPhase();
  // True while a line bomb's routine is running.
  bool IsLineBombRunning() const { return m_lineBombRoutine != 0; }
  std::int32_t AddedBalls() const { return m_addedBalls; }
  std::int32_t AddedMoney() const { return m_addedMoney; }
  size_t EntityCount() const { return m_entities.size(); }
  size_t ReservedCount() const { return m_destroyedEntities.size(); }
  size_t SupporterCount() const { return m_supporterList.size(); }

  void OnCreate() override;
  void OnDisable() override;

 protected:
  void PreInitialize() override;

 private:
  // Ends a cleared round: the boss's finale when one was killed, else straight to success.
  void FinishCleared();
  void EnterPrepare();
  void EnterReady();
  void LeaveReady();
  void EnterStart();
  void EnterEnd();
  void EnterReset();
  void EnterContinue();
  void EnterSuccess();
  void EnterFailed();
  bool UpdateSuccess(double seconds);
  bool UpdateFailed(double seconds);
  void OnRecoveryCompleted();
  void OnActivateSpeedUp();
  void SetSpeedUp(bool on);
  void PayPhase();
  void MakeShip();
  void BuildBoss();
  void StopRoundRoutines();
  void RemoveSupporter(Supporter& supporter);
  engine::Camera* PlayCamera() const;
  void ShowProgress(bool show) const;
  engine::Routine NextWave();
  engine::Routine BossFinale();
  engine::Routine ContinueLines();
  engine::Routine LineBomb(std::int32_t row);
  engine::Routine ResetSteps();

  engine::Transform* m_transform = nullptr;  // owned by the board's own object, so never left dangling
  std::map<std::int32_t, engine::Ref<Entity>> m_entities;
  engine::Ref<Destroyable> m_bossEntity;
  std::map<std::int32_t, engine::Ref<Destroyable>> m_destroyableEntities;
  bool m_isInitializedScale = false;
  std::shared_ptr<const LevelData> m_levelData;
  std::int32_t m_addedBalls = 0;
  std::int32_t m_addedMoney = 0;
  std::vector<engine::Ref<Supporter>> m_supporterList;
  std::vector<engine::Ref<Supporter>> m_warpOutList;
  std::shared_ptr<Level> m_level;
  engine::Vec2 m_launcherPosition;
  std::int32_t m_movingCellOrder = 0;
  std::int32_t m_normalDestroyCount = 0;
  std::int32_t m_movingDestroyCount = 0;
  bool m_isResetMode = false;
  std::int32_t m_storedScore = 0;
  std::map<std::int32_t, engine::Ref<engine::ParticleSystem>> m_wallParticles;
  std::vector<engine::Ref<Entity>> m_destroyedEntities;
  engine::RoutineId m_waveRoutine = 0, m_finaleRoutine = 0, m_continueRoutine = 0, m_lineBombRoutine = 0,
                    m_resetRoutine = 0;
};

}  // namespace Ricochet
