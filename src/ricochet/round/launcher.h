/*
 * Declares the launcher with its scene parts, its counters and the calls that drive a round.
 * Initialize ties it to a board and SetBallTemplate names the ball to create; both belong before
 * the prepare state, which fills the ball list. After that the states carry the volley, while the
 * inline counters below are worked out from the ball lists and m_spawnIndex on each call.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/core/state_machine.h"
#include "ricochet/data/hearing.h"
#include "ricochet/round/ball.h"

namespace Ricochet {

class BrickPlayBoard;
class Guider;

// The ship's ball launcher: it owns the volley's balls, flies in, lets the player aim by dragging, fires
// one ball every two physics steps, gathers the balls where the first one dropped and reports the end.
class Launcher : public QIB::StateMachine {
 public:
  // The launcher's own code goes from standby to aiming and back, then through launching and
  // recovery to resting. It does not itself enter prepare, sally, destroyed or end, nor leave
  // resting for standby.
  static constexpr const char* STATE_PREPARE = "prepare";
  static constexpr const char* STATE_SALLY = "sally";
  static constexpr const char* STATE_RESTING = "resting";
  static constexpr const char* STATE_STANDBY = "standby";
  static constexpr const char* STATE_AIMING = "aiming";
  static constexpr const char* STATE_LAUNCHING = "launching";
  static constexpr const char* STATE_RECOVERY = "recovery";
  static constexpr const char* STATE_DESTROYED = "destroyed";
  static constexpr const char* STATE_END = "end";

  static Launcher* Instance() { return s_instance.Get(); }

  // Scene parts, set by the board's builder.
  engine::Ref<engine::Object> m_launcherTransform, m_fireIndicator, m_recoverIndicator, m_shipAnchor;
  engine::Ref<engine::SpriteRenderer> m_ballRenderer;
  engine::Ref<Guider> m_guider;
  // Degrees allowed to either side of straight up.
  float m_maxAngle = 85;
  // Layers on which a press may start an aim.
  std::uint32_t m_touchLayerMask = 0;
  const engine::Template* m_addBallFxTemplate = nullptr;
  const engine::Template* m_powerUpFxTemplate = nullptr;
  const engine::Template* m_reflectFxTemplate = nullptr;
  // The x positions EnterSally may choose from, in the launcher's local space.
  std::vector<float> m_randomDeployTables;
  const engine::AudioClip* m_fireSfx = nullptr;

  // Called last in RecoveryCompleted, when the lists are already reset. ForceRecovery(true) does
  // not call it.
  std::function<void()> onRecoveryCompleted;
  std::function<void()> onActivateSpeedUp;
  bool UseRandomDeploy = false;
  // Turns true a quarter second after the standby state begins, so it is not the same as being in
  // that state.
  bool IsStandby = false;
  bool IsAiming = false;

  // Includes the temporary balls, so it can grow during a volley.
  std::int32_t MaxBall() const { return static_cast<std::int32_t>(m_activeBalls.size()); }
  // Balls not yet fired: with 10 balls and 4 sent out, 6 are left.
  std::int32_t AvailableBallCount() const { return MaxBall() - m_spawnIndex; }
  std::int32_t RecoveredBallCount() const { return static_cast<std::int32_t>(m_droppedBalls.size()); }
  // Also true when nothing has been fired, 0 against 0, which is why CollectDroppedBall tests
  // m_isLaunching as well.
  bool IsAllDropped() const { return m_firedBalls.size() == m_droppedBalls.size(); }
  bool IsSpeedUP() const;
  float BallRadius() const;
  // Covers only the firing; it is false again once the last ball has left, though balls are still
  // in flight.
  bool IsLaunching() const { return m_isLaunching; }
  bool IsFirstAiming() const { return m_isFirstAiming; }
  Ball::Ability BallAbility() const { return m_ballAbility; }
  std::int32_t FiredCount() const { return static_cast<std::int32_t>(m_firedBalls.size()); }
  const std::vector<engine::Ref<Ball>>& ActiveBalls() const { return m_activeBalls; }
  float CurAngle() const { return m_curAngle; }

  void Initialize(BrickPlayBoard& board);
  void SetBallTemplate(const engine::Template* recipe);
  void AddBall(std::int32_t count);
  // Extra balls for this volley only; the number added (0 when the rate gives none).
  std::int32_t AddTemporaryBall(float growthRate, bool isSilent);
  void SetAbility(Ball::Ability ability);
  bool SpeedUp();
  void ForceRecovery(bool immediately);
  void RestorePosition();
  void Clear();
  float CalcTouchAngle(engine::Vec2 screenPosition) const;
  void SetAngle(float angle);
  void ActivateFireIndicator(bool show);
  void ActivateRecoverIndicator(bool show);
  void CheckRecoveryState();
  void OnDroppedBall(Ball& ball, engine::Vec2 point);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  void OnPhysicsStep() override;

 protected:
  using StateMachine::Initialize;
  void PreInitialize() override;

 private:
  Ball* CreateBall();
  void RefreshFirstBall();
  void CleanupInvalidBalls();
  void CleanupBalls();
  void ResetAbilities();
  void CollectDroppedBall(Ball& ball, engine::Vec2 position);
  void RecoveryCompleted();
  void EnterPrepare();
  void EnterSally();
  bool UpdateStandby(double seconds);
  void LeaveStandby();
  void EnterAiming();
  void LeaveAiming();
  void EnterLaunching();
  bool UpdateRecovery(double seconds);
  void EnterEnd();
  void HandleTouch();
  void OnPause();
  void OnResume();
  bool Paused() const;
  engine::Vec2 PointerWorld() const;
  void ShowFloatingText(const std::string& text, engine::Vec2 local, engine::Color colour, float scale);

  static inline engine::Ref<Launcher> s_instance;
  const engine::Template* m_ballTemplate = nullptr;
  engine::Ref<BrickPlayBoard> m_board;
  engine::Ref<engine::Object> m_parentTranform;
  // The deployed position is local, the stored one is in world space; they must not be mixed.
  engine::Vec2 m_deployedPosition, m_storedPosition;
  engine::Ref<Ball> m_refCurrentBall;
  // A ball is either in m_activeBalls or waiting in m_pool. The fired, dropped and temporary lists
  // only point at balls that are active, so a ball that moves to the pool has to leave them too.
  std::vector<engine::Ref<Ball>> m_activeBalls, m_firedBalls, m_droppedBalls, m_temporaryBalls, m_pool;
  // Set by the press that starts an aim; without it, holding and releasing are ignored.
  bool m_touched = false;
  bool m_paused = false;
  float m_curAngle = 0;
  bool m_isFirstAiming = true;
  Ball::Ability m_ballAbility = Ball::Ability::None;
  // Index in m_activeBalls of the next ball to fire.
  std::int32_t m_spawnIndex = 0;
  bool m_isLaunching = false;
  bool m_fireToggle = false;
  Hearing m_hearing;
};

}  // namespace Ricochet
