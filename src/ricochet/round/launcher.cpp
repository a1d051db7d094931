/*
 * Runs a volley as a state machine whose enter, update and leave callbacks are registered in
 * PreInitialize. HandleTouch turns a press into aiming and its release into launching,
 * OnPhysicsStep sends out the balls of m_activeBalls one by one, and the last shot moves on to
 * recovery. Dropped balls come back through OnDroppedBall and CollectDroppedBall, and the volley
 * ends in RecoveryCompleted once as many balls are home as were fired. Balls are reused through
 * m_pool, so nearly every step here has to keep the ball lists and m_spawnIndex in agreement.
 */
#include "ricochet/round/launcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/tweens.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "framework/core/log.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "platform/log.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/level.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/guider.h"
#include "ricochet/round/sfx.h"
#include "ricochet/round/sprite_alpha.h"

namespace Ricochet {

using QIB::Log;

namespace {
// Degrees in one radian, 180 / pi.
constexpr float kDegrees = 57.29577951308232f;
}  // namespace

// The callbacks of a state go in the order update, enter, leave, with {} or nothing for an unused
// one.
void Launcher::PreInitialize() {
  StateMachine::PreInitialize();
  AddState(STATE_PREPARE, {}, [this] { EnterPrepare(); });
  AddState(STATE_SALLY, {}, [this] { EnterSally(); });
  AddState(STATE_RESTING);
  AddState(
      STATE_STANDBY, [this](double t) { return UpdateStandby(t); }, {}, [this] { LeaveStandby(); });
  AddState(
      STATE_AIMING, {}, [this] { EnterAiming(); }, [this] { LeaveAiming(); });
  // Clearing m_isLaunching on leave stops the firing in OnPhysicsStep whichever way the state
  // ends.
  AddState(
      STATE_LAUNCHING, {}, [this] { EnterLaunching(); }, [this] { m_isLaunching = false; });
  AddState(STATE_RECOVERY, [this](double t) { return UpdateRecovery(t); });
  AddState(STATE_DESTROYED);
  AddState(STATE_END, {}, [this] { EnterEnd(); });
}

void Launcher::OnCreate() {
  StateMachine::OnCreate();
  s_instance = this;
  // Taken before any flight moves the launcher; EnterPrepare and EnterSally measure the entrance
  // from this local position.
  m_deployedPosition = GetTransform().LocalPosition();
}

void Launcher::OnDestroy() {
  // Clears the instance only if it is still this launcher, so one created later keeps its place.
  if (s_instance.Get() == this) s_instance = nullptr;
}

void Launcher::OnEnable() {
  Log::Trace("Enable launcher.");
  m_paused = false;
  m_hearing.Join({{Message::Pause, Ricochet::Bind(*this, &Launcher::OnPause)},
                  {Message::Resume, Ricochet::Bind(*this, &Launcher::OnResume)}});
}

void Launcher::OnDisable() {
  Log::Trace("Disable launcher.");
  m_isLaunching = false;
  // Temporary balls go to the pool first, then CleanupBalls gives back both the pool and the
  // remaining active balls.
  CleanupInvalidBalls();
  CleanupBalls();
  m_hearing.Leave();
  StateMachine::OnDisable();
}

void Launcher::OnPause() {
  m_paused = true;
}

void Launcher::OnResume() {
  // HandleTouch ignores input during a pause, so a release made then goes unseen. Dropping the aim
  // makes the player press again instead of leaving a drag with no end.
  if (IsState(STATE_AIMING)) SetState(STATE_STANDBY);
  m_paused = false;
}

bool Launcher::Paused() const {
  return m_paused || GetEngine().TimeScale() <= 0;
}

// The product is cut to a whole number: 5 balls at 0.7 give 3.5, so 3 balls home are enough. A
// single ball gives 0, which holds before any ball is home.
bool Launcher::IsSpeedUP() const {
  float rate = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_ballForceRecoveryRate : 0.7f;
  return RecoveredBallCount() >= static_cast<std::int32_t>(rate * static_cast<float>(MaxBall()));
}

// The first active ball stands for all of them; 0.17 serves while there is none.
float Launcher::BallRadius() const {
  return m_activeBalls.empty() || !m_activeBalls.front() ? 0.17f : m_activeBalls.front()->m_radius;
}

void Launcher::Initialize(BrickPlayBoard& board) {
  Log::Trace("Launcher Initialize.");
  m_board = board;
  // Must be set before balls are created, because CreateBall parents a ball only when it is new.
  // The board's ball layer is preferred, its base transform is the fallback.
  m_parentTranform = board.m_ballLayer ? board.m_ballLayer : engine::Ref<engine::Object>(board.BaseTransform());
  if (m_guider) m_guider->Initialize();
  if (m_ballRenderer) m_ballRenderer->GetObject().SetActive(false);
}

// A new template gives back every active and pooled ball, since CreateBall would otherwise go on
// reusing balls of the old one. The launcher then holds no balls until more are added.
void Launcher::SetBallTemplate(const engine::Template* recipe) {
  if (recipe == m_ballTemplate) return;
  CleanupBalls();
  m_ballTemplate = recipe;
}

Ball* Launcher::CreateBall() {
  Ball* ball = nullptr;
  // Takes from the back of the pool and throws away references that have gone null until a live
  // ball turns up.
  while (!m_pool.empty() && !ball) {
    ball = m_pool.back().Get();
    m_pool.pop_back();
  }
  // Only a new ball needs parent, scale and drop handler; a pooled one still has them from its
  // first use.
  if (!ball) {
    ball = QIB::ObjectPoolManager::InstantiateWithPool<Ball>(m_ballTemplate);
    if (!ball) return nullptr;
    if (m_parentTranform) ball->GetObject().SetParent(m_parentTranform.Get());
    ball->GetTransform().SetLocalScale(1);
    // The handler keeps a Ref instead of the bare pointer, so a drop reported after the launcher
    // is gone is ignored.
    engine::Ref<Launcher> self(this);
    ball->onDropped = [self](Ball& dropped, engine::Vec2 point) {
      if (Launcher* launcher = self.Get()) launcher->OnDroppedBall(dropped, point);
    };
  }
  ball->GetTransform().SetPosition(GetTransform().Position());
  // The ball waits hidden in m_activeBalls until OnPhysicsStep activates it.
  ball->GetObject().SetActive(false);
  if (BrickPlayBoard* board = m_board.Get()) ball->AttachTo(*board, true, false);
  m_activeBalls.emplace_back(ball);
  return ball;
}

void Launcher::AddBall(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i)
    CreateBall();
  RefreshFirstBall();
}

// Uses the first active ball as the model for the aiming parts: its sprite for the ball shown at
// the barrel and its radius for the barrel height. A radius of 0.17 lifts the ship anchor and
// barrel by 0.27. Does nothing while there are no balls.
void Launcher::RefreshFirstBall() {
  if (m_activeBalls.empty() || !m_activeBalls.front()) return;
  Ball& first = *m_activeBalls.front();
  m_refCurrentBall = first;
  if (m_ballRenderer && first.m_renderer) m_ballRenderer->SetSprite(first.m_renderer->GetSprite());
  engine::Vec2 lift{0, first.m_radius + 0.1f};
  if (m_shipAnchor) m_shipAnchor->GetTransform().SetLocalPosition(lift);
  if (m_launcherTransform) m_launcherTransform->GetTransform().SetLocalPosition(lift);
  if (m_guider) {
    m_guider->SetBall(first);
    // Comes after the barrel was lifted, because the guider copies the barrel's new world
    // position.
    if (m_launcherTransform) m_guider->GetTransform().SetPosition(m_launcherTransform->GetTransform().Position());
  }
}

// The count is a share of the current balls, temporary ones included, rounded down: 10 balls at
// 0.25 give 2, while 3 balls at 0.25 give 0 and nothing is shown. OnPhysicsStep reads MaxBall at
// each shot, so balls added during a launch are fired in the same volley.
std::int32_t Launcher::AddTemporaryBall(float growthRate, bool isSilent) {
  auto n = static_cast<std::int32_t>(static_cast<float>(MaxBall()) * growthRate);
  if (n <= 0) return 0;
  // Each new ball is listed twice, in m_activeBalls by CreateBall and in m_temporaryBalls here;
  // the second list tells CleanupInvalidBalls which to take out after the volley.
  for (std::int32_t i = 0; i < n; ++i)
    if (Ball* ball = CreateBall()) m_temporaryBalls.emplace_back(ball);
  if (engine::Object* fx = QIB::ObjectPoolManager::InstantiateWithPool(m_addBallFxTemplate)) {
    fx->SetParent(&GetObject());
    fx->GetTransform().SetLocalPosition({});
    fx->GetTransform().SetLocalScale(1);
  }
  float barrelY = m_launcherTransform ? m_launcherTransform->GetTransform().LocalPosition().y : 0;
  if (!isSilent) ShowFloatingText("BALL +" + std::to_string(n), {0, barrelY}, {1, 0, 1, 1}, 1.5f);
  return n;
}

void Launcher::ShowFloatingText(const std::string& text, engine::Vec2 local, engine::Color colour, float scale) {
  if (QIB::UI::FloatingDigitDriver::IsValidInstance())
    QIB::UI::FloatingDigitDriver::Instance()->Activate(GetTransform().TransformPoint(local), text, colour, scale);
}

// Shows the effect and remembers the ability. Balls already in flight are not touched;
// OnPhysicsStep hands m_ballAbility to each ball as it is fired, and it lasts until ResetAbilities
// or Clear.
void Launcher::SetAbility(Ball::Ability ability) {
  float barrelY = m_launcherTransform ? m_launcherTransform->GetTransform().LocalPosition().y : 0;
  const engine::Template* fx = nullptr;
  if (ability == Ball::Ability::Reflect) {
    fx = m_reflectFxTemplate;
    ShowFloatingText("REFLECT", {0, barrelY + 1}, {1, 1, 1, 1}, 1.5f);
  } else if (ability == Ball::Ability::PowerUp) {
    fx = m_powerUpFxTemplate;
    ShowFloatingText("POWER UP", {0, barrelY + 1}, {0.14f, 0.55f, 0.9f, 1}, 1.5f);
  }
  if (engine::Object* effect = QIB::ObjectPoolManager::InstantiateWithPool(fx)) {
    effect->SetParent(&GetObject());
    effect->GetTransform().SetLocalPosition({});
    effect->GetTransform().SetLocalScale(1);
  }
  m_ballAbility = ability;
}

// Announces the speed-up but leaves the time scale alone. Returns false without announcing when
// the board already has it activated.
bool Launcher::SpeedUp() {
  BrickPlayBoard* board = m_board.Get();
  if (board && board->IsActivatedSpeedUp) return false;
  EventMessenger::Broadcast(Message::SpeedUp);
  if (onActivateSpeedUp) onActivateSpeedUp();
  return true;
}

// Calls the volley back. When immediate, the balls are hidden and the lists emptied on the spot,
// but the state stays as it is and onRecoveryCompleted is not called. Otherwise the balls fly home
// and the last arrival ends the volley.
void Launcher::ForceRecovery(bool immediately) {
  ActivateRecoverIndicator(false);
  // Remembered before the flag is cleared. The cleared flag stops further shots and lets the last
  // returning ball end the volley.
  bool wasLaunching = m_isLaunching;
  m_isLaunching = false;
  if (immediately) {
    // The indicator still has a usable position while hidden: EnterAiming puts it at the barrel,
    // and the first drop moves it to the landing spot.
    engine::Vec2 point = m_recoverIndicator ? m_recoverIndicator->GetTransform().Position() : GetTransform().Position();
    for (auto& ball : m_activeBalls) {
      if (!ball) continue;
      engine::KillTweens(ball->GetObject());
      if (ball->IsActive) ball->Inactivate(point);
      ball->GetObject().SetActive(false);
    }
    m_spawnIndex = 0;
    m_firedBalls.clear();
    m_droppedBalls.clear();
    CleanupInvalidBalls();
    return;
  }
  // A recall before the first ball has left, or once every fired ball is home, ends the volley at once.
  bool inFlight = false;
  for (auto& ball : m_firedBalls)
    if (ball && ball->IsActive) {
      inFlight = true;
      CollectDroppedBall(*ball, ball->GetTransform().Position());
    }
  // Balls already on their way home are inactive but not yet counted as dropped. With 5 fired and
  // 3 counted, the 2 still travelling will end the volley when they arrive.
  bool collecting = m_droppedBalls.size() < m_firedBalls.size();
  if (!inFlight && !collecting && (wasLaunching || IsState(STATE_RECOVERY) || IsState(STATE_LAUNCHING)))
    RecoveryCompleted();
}

// Glides back to where the last aim began, as stored by EnterAiming.
void Launcher::RestorePosition() {
  if (m_recoverIndicator) m_recoverIndicator->GetTransform().SetPosition(m_storedPosition);
  engine::TweenMove(GetObject(), {.to = m_storedPosition, .seconds = 1, .ease = engine::Ease::OutCubic}).OwnedBy(*this);
}

// Moves all balls to the pool and resets the volley without destroying anything, so the AddBall
// that follows in EnterPrepare can reuse them.
void Launcher::Clear() {
  GetEngine().SetTimeScale(1);
  if (m_guider) m_guider->Inactive();
  for (auto& ball : m_activeBalls) {
    if (!ball) continue;
    engine::KillTweens(ball->GetObject());
    ball->Inactivate();
    ball->GetObject().SetActive(false);
    m_pool.push_back(ball);
  }
  // Temporary balls are in m_activeBalls too and were pooled by the loop above; pooling them here
  // as well would put them in twice.
  m_temporaryBalls.clear();
  m_firedBalls.clear();
  m_droppedBalls.clear();
  m_activeBalls.clear();
  m_spawnIndex = 0;
  m_isLaunching = false;
  m_ballAbility = Ball::Ability::None;
}

// Takes this volley's temporary balls out of m_activeBalls and pools them, which brings MaxBall
// back to the permanent count. With 10 balls and 2 temporary ones it falls from 12 to 10.
void Launcher::CleanupInvalidBalls() {
  for (auto& ball : m_temporaryBalls) {
    if (!ball) continue;
    std::erase_if(m_activeBalls, [&](const engine::Ref<Ball>& b) { return b.Get() == ball.Get(); });
    engine::KillTweens(ball->GetObject());
    ball->GetObject().SetActive(false);
    m_pool.push_back(ball);
  }
  m_temporaryBalls.clear();
}

// Unlike Clear, this hands the balls back to the ObjectPoolManager, both waiting and active ones.
// Temporary balls still in m_activeBalls go with the active ones.
void Launcher::CleanupBalls() {
  m_firedBalls.clear();
  m_droppedBalls.clear();
  for (auto& ball : m_pool)
    if (ball) QIB::ObjectPoolManager::DestroyWithPool(&ball->GetObject());
  m_pool.clear();
  for (auto& ball : m_activeBalls) {
    if (!ball) continue;
    ball->ResetAbility();
    ball->Inactivate();
    QIB::ObjectPoolManager::DestroyWithPool(&ball->GetObject());
  }
  m_activeBalls.clear();
  m_temporaryBalls.clear();
}

void Launcher::ResetAbilities() {
  m_ballAbility = Ball::Ability::None;
  for (auto& ball : m_activeBalls)
    if (ball) ball->ResetAbility();
}

void Launcher::ActivateFireIndicator(bool show) {
  if (!m_fireIndicator) return;
  m_fireIndicator->SetActive(show);
  if (show)
    engine::TweenScale(
        *m_fireIndicator,
        engine::TweenSpec<float>{.from = 0.0f, .to = 1.0f, .seconds = 0.5f, .ease = engine::Ease::OutBack})
        .OwnedBy(*this);
}

void Launcher::ActivateRecoverIndicator(bool show) {
  if (m_recoverIndicator) m_recoverIndicator->SetActive(show);
}

void Launcher::CheckRecoveryState() {
  if (IsAllDropped()) RecoveryCompleted();
}

void Launcher::OnDroppedBall(Ball& ball, engine::Vec2 point) {
  // A ball already collected or recalled is inactive, so a second report for the same ball is
  // ignored.
  if (!ball.IsActive) return;
  // The indicator being hidden means no ball has landed yet in this volley. The first one fixes
  // the spot and shows it, later ones leave it alone; RecoveryCompleted hides it again for the
  // next volley.
  if (m_recoverIndicator && !m_recoverIndicator->ActiveSelf()) {
    engine::Object* parent = GetObject().Parent();
    float x = parent ? parent->GetTransform().InverseTransformPoint(point).x : point.x;
    float barrelY = m_launcherTransform ? m_launcherTransform->GetTransform().LocalPosition().y : 0;
    // Keeps the spot within 4.1 either side: a drop at x = 5 puts it at 4.1.
    m_recoverIndicator->GetTransform().SetLocalPosition({std::clamp(x, -4.1f, 4.1f), barrelY});
    m_recoverIndicator->SetActive(true);
  }
  float y = m_recoverIndicator ? m_recoverIndicator->GetTransform().Position().y : point.y;
  CollectDroppedBall(ball, {point.x, y});
}

// Stops the ball and slides it to the indicator in 0.3 seconds. It counts as dropped only on
// arrival, so RecoveredBallCount lags behind the balls that have landed.
void Launcher::CollectDroppedBall(Ball& ball, engine::Vec2 position) {
  ball.Inactivate(position);
  engine::Vec2 target = m_recoverIndicator ? m_recoverIndicator->GetTransform().Position() : GetTransform().Position();
  engine::Ref<Launcher> self(this);
  engine::Ref<Ball> collected(ball);
  engine::TweenMove(ball.GetObject(), {.to = target, .seconds = 0.3f}).OwnedBy(*this).OnComplete([self, collected] {
    Launcher* launcher = self.Get();
    Ball* home = collected.Get();
    if (!launcher || !home) return;
    home->GetObject().SetActive(false);
    launcher->m_droppedBalls.emplace_back(home);
    // All fired balls may be home while others still wait to be fired, say 3 out of 10;
    // m_isLaunching keeps the volley open then.
    if (launcher->IsAllDropped() && !launcher->m_isLaunching) launcher->RecoveryCompleted();
  });
  BrickPlayBoard* board = m_board.Get();
  // The board's flag is tested first, so balls that come in after the speed-up do not announce it
  // again.
  if (board && !board->IsActivatedSpeedUp && IsSpeedUP()) SpeedUp();
}

// Ends the volley: the launcher slides to the x of the landing spot at its present height, and the
// time scale goes back to 1. The lists are reset before the callback, so its receiver finds only
// the permanent balls and no shots fired.
void Launcher::RecoveryCompleted() {
  float x = m_recoverIndicator ? m_recoverIndicator->GetTransform().Position().x : GetTransform().Position().x;
  engine::TweenMove(GetObject(),
                    {.to = engine::Vec2{x, GetTransform().Position().y}, .seconds = 1, .ease = engine::Ease::OutCubic})
      .OwnedBy(*this);
  GetEngine().SetTimeScale(1);
  if (!IsState(STATE_RESTING)) SetState(STATE_RESTING);
  m_spawnIndex = 0;
  CleanupInvalidBalls();
  ResetAbilities();
  m_firedBalls.clear();
  m_droppedBalls.clear();
  if (m_launcherTransform) m_launcherTransform->GetTransform().SetLocalRotation(0);
  ActivateRecoverIndicator(false);
  if (onRecoveryCompleted) onRecoveryCompleted();
}

// Sets up a round with the launcher held 5 units above its deployed place for EnterSally to bring
// down. Clear must come first, because it fills the pool that AddBall draws from.
void Launcher::EnterPrepare() {
  Clear();
  m_touched = false;
  IsAiming = false;
  std::int32_t balls = 0;
  if (BrickPlayBoard* board = m_board.Get()) {
    if (board->GetLevelData()) balls += board->GetLevelData()->m_initialBallCount;
    if (board->GetLevel()) balls += board->GetLevel()->m_additionalBalls;
  }
  // Level data with 3 balls plus 2 additional ones give 5; a total of zero or less still gives
  // one.
  AddBall(std::max(1, balls));
  ActivateFireIndicator(false);
  ActivateRecoverIndicator(false);
  m_isFirstAiming = true;
  IsStandby = false;
  GetObject().SetActive(true);
  // A move still running from the last volley would pull the launcher away from the position set
  // next.
  engine::KillTweens(GetObject());
  GetTransform().SetLocalPosition(m_deployedPosition + engine::Vec2{0, 5});
  if (m_launcherTransform) m_launcherTransform->GetTransform().SetLocalRotation(0);
  if (m_shipAnchor) m_shipAnchor->GetTransform().SetLocalRotation(0);
}

// Flies down to the deployed height in 2 seconds. The x comes from the table only when
// UseRandomDeploy is set and the table has entries.
void Launcher::EnterSally() {
  float x = m_deployedPosition.x;
  if (UseRandomDeploy && !m_randomDeployTables.empty())
    x = m_randomDeployTables[static_cast<size_t>(
        GetEngine().GetRandom().Range(0, static_cast<int>(m_randomDeployTables.size())))];
  GetTransform().SetLocalRotation(0);
  engine::TweenLocalMove(GetObject(), {.to = engine::Vec2{x, m_deployedPosition.y}, .seconds = 2}).OwnedBy(*this);
}

bool Launcher::UpdateStandby(double seconds) {
  // IsStandby doubles as a latch, so this runs once per stay. HandleTouch asks for the state and
  // not for this flag, so a press within the first quarter second already starts an aim.
  if (seconds > 0.25 && !IsStandby) {
    IsStandby = true;
    ActivateFireIndicator(true);
    // The helper comes back after a cancelled aim, because only EnterLaunching clears
    // m_isFirstAiming.
    if (m_isFirstAiming)
      if (BrickPlayBoard* board = m_board.Get()) board->ActivateHelper();
  }
  return true;
}

void Launcher::LeaveStandby() {
  IsStandby = false;
  ActivateFireIndicator(false);
}

void Launcher::EnterAiming() {
  IsAiming = true;
  if (m_guider) m_guider->Activate();
  m_storedPosition = GetTransform().Position();
  if (m_recoverIndicator && m_launcherTransform)
    m_recoverIndicator->GetTransform().SetPosition(m_launcherTransform->GetTransform().Position());
  if (engine::SpriteRenderer* sprite = m_ballRenderer.Get()) {
    sprite->GetObject().SetActive(true);
    sprite->GetTransform().SetLocalScale(2);
    // If aiming restarts within half a second of LeaveAiming, its fade-out may still be running,
    // and that ends by hiding this sprite.
    engine::KillTweens(sprite->GetObject());
    engine::TweenScale(sprite->GetObject(), engine::TweenSpec<float>{.to = 1.0f, .seconds = 0.5f}).OwnedBy(*this);
    TweenSpriteAlpha(*sprite, 1, 0.5f).OwnedBy(*this);
  }
  EventMessenger::Broadcast(Message::StartAiming);
}

// Runs after a release as well as after a cancelled aim, so clearing m_touched here means the next
// aim needs a new press.
void Launcher::LeaveAiming() {
  IsAiming = false;
  m_touched = false;
  if (engine::SpriteRenderer* sprite = m_ballRenderer.Get()) {
    engine::Ref<engine::Object> hide(sprite->GetObject());
    engine::TweenScale(sprite->GetObject(), engine::TweenSpec<float>{.to = 2.0f, .seconds = 0.5f}).OwnedBy(*this);
    TweenSpriteAlpha(*sprite, 0, 0.5f).OwnedBy(*this).OnComplete([hide] {
      if (hide) hide->SetActive(false);
    });
  }
  if (m_guider) m_guider->Inactive();
}

void Launcher::EnterLaunching() {
  m_isLaunching = true;
  // Starting with true makes the first physics step fire at once.
  m_fireToggle = true;
  m_isFirstAiming = false;
  m_spawnIndex = 0;
  if (BrickPlayBoard* board = m_board.Get()) board->InactivateHelper();
  m_firedBalls.clear();
  EventMessenger::Broadcast(Message::LaunchTheBall);
}

// Fires on every other step: three balls leave on steps 1, 3 and 5, and step 5 also announces the
// end of the launch and enters recovery. A pause holds both the index and the toggle, so the
// volley goes on where it stopped.
void Launcher::OnPhysicsStep() {
  if (m_paused || !m_isLaunching) return;
  if (m_fireToggle) {
    if (m_spawnIndex < MaxBall())
      if (Ball* ball = m_activeBalls[static_cast<size_t>(m_spawnIndex)].Get()) {
        engine::Vec2 from =
            m_launcherTransform ? m_launcherTransform->GetTransform().Position() : GetTransform().Position();
        float angle = m_guider ? m_guider->CurrentAngle() : m_curAngle;
        platform::LogDebug("here is ball activate" + engine::Format("({0:F2}, {1:F2}, 0.00)", from.x, from.y) +
                           engine::Format("(0.00, 0.00, {0:F2})", angle));
        ball->Activate(from, angle, Ball::Ability::None, 0);
        ball->SetAbility(m_ballAbility, 1);
        m_firedBalls.emplace_back(ball);
        PlaySfx(GetEngine(), m_fireSfx);
      }
    // Advances even when the slot holds no ball, so an empty reference cannot stall the volley.
    ++m_spawnIndex;
    if (m_spawnIndex >= MaxBall()) {
      EventMessenger::Broadcast(Message::LaunchCompleted);
      SetState(STATE_RECOVERY);
    }
  }
  m_fireToggle = !m_fireToggle;
}

// Turns the barrel back upright by a share of what is left: a frame of 0.02 seconds takes a fifth,
// so 40 degrees become 32. The cap at 1 keeps a long frame from swinging it past zero.
bool Launcher::UpdateRecovery(double /*seconds*/) {
  if (!m_launcherTransform) return true;
  engine::Transform& barrel = m_launcherTransform->GetTransform();
  float t = std::min(1.0f, 10 * DeltaTime());
  barrel.SetLocalRotation(barrel.LocalRotation() * (1 - t));
  return true;
}

void Launcher::EnterEnd() {
  engine::Vec2 world = GetTransform().Position();
  engine::TweenLocalMove(GetObject(),
                         {.to = engine::Vec2{world.x, world.y + 25}, .seconds = 1, .ease = engine::Ease::InQuart})
      .OwnedBy(*this);
}

// Without a main camera the pointer position is returned unconverted.
engine::Vec2 Launcher::PointerWorld() const {
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  engine::Vec2 pointer = GetEngine().GetInput().PointerPosition();
  return camera ? camera->ScreenToWorld(pointer, GetEngine().GetViewport()) : pointer;
}

// Gives the angle in degrees from straight up, positive to the left: a touch at (1, 1) from the
// guider gives 45 - 90 = -45, one at (-1, 1) gives 45. A touch level with the origin or below it
// keeps the current angle.
float Launcher::CalcTouchAngle(engine::Vec2 screenPosition) const {
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  engine::Vec2 world = camera ? camera->ScreenToWorld(screenPosition, GetEngine().GetViewport()) : screenPosition;
  const engine::Transform& frame = m_guider ? m_guider->GetTransform() : GetTransform();
  engine::Vec2 p = frame.InverseTransformPoint(world);
  if (p.y <= 0) return m_curAngle;
  float length = std::sqrt(p.x * p.x + p.y * p.y);
  return std::atan2(p.y / length, p.x / length) * kDegrees - 90;
}

// The one place that sets the aim, so guider, barrel and m_curAngle agree. With a limit of 85, an
// angle of -88 becomes -85.
void Launcher::SetAngle(float angle) {
  angle = std::clamp(angle, -m_maxAngle, m_maxAngle);
  m_curAngle = angle;
  if (m_guider) m_guider->SetGuideAngle(angle);
  if (m_launcherTransform) m_launcherTransform->GetTransform().SetLocalRotation(angle);
}

void Launcher::OnLateUpdate() {
  StateMachine::OnLateUpdate();
  if (m_shipAnchor && m_launcherTransform) {
    engine::Transform& anchor = m_shipAnchor->GetTransform();
    float target = m_launcherTransform->GetTransform().LocalRotation();
    // The ship follows the barrel more softly: a 0.02 second frame closes a tenth of the gap, and
    // the cap at 1 prevents overshoot on long frames.
    float t = std::min(1.0f, 5 * DeltaTime());
    anchor.SetLocalRotation(anchor.LocalRotation() + (target - anchor.LocalRotation()) * t);
  }
  HandleTouch();
}

// In standby, a new press on the touch layer and off the UI starts the aim. While aiming, holding
// updates the angle, dragging below the barrel cancels, and releasing fires.
void Launcher::HandleTouch() {
  const engine::Input& input = GetEngine().GetInput();
  // A paused game takes no aim, and no volley starts while a line bomb is still clearing its row.
  if (m_paused || GetEngine().TimeScale() <= 0) return;
  BrickPlayBoard* board = m_board.Get();
  if (IsState(STATE_STANDBY)) {
    if (m_touched || !input.PointerDown() || input.IsPointerOverUi()) return;
    if (board && board->IsLineBombRunning()) return;
    auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
    if (!physics) return;
    engine::PhysicsFilter filter{.layerMask = m_touchLayerMask, .triggers = true};
    // The press must land on a collider of the touch layer; triggers count as well.
    if (physics->OverlapPoint(PointerWorld(), filter).empty()) return;
    m_touched = true;
    SetState(STATE_AIMING);
    SetAngle(CalcTouchAngle(input.PointerPosition()));
    return;
  }
  if (!IsState(STATE_AIMING) || !m_touched) return;
  if (input.PointerHeld()) {
    float barrelY =
        m_launcherTransform ? m_launcherTransform->GetTransform().Position().y : GetTransform().Position().y;
    // Over the UI the cancel is not taken, and the angle goes on following the pointer.
    if (!input.IsPointerOverUi() && PointerWorld().y < barrelY) {
      if (m_launcherTransform) m_launcherTransform->GetTransform().SetLocalRotation(0);
      SetState(STATE_STANDBY);
      return;
    }
    SetAngle(CalcTouchAngle(input.PointerPosition()));
  }
  if (input.PointerUp()) {
    m_touched = false;
    SetState(STATE_LAUNCHING);
  }
}

}  // namespace Ricochet
