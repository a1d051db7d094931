#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/level_data.h"

namespace engine {
class Text;
class Button;
class CanvasGroup;
struct AudioClip;
}  // namespace engine
namespace QIB::UI {
class ButtonCoolTimer;
}
namespace QIB::UI::Helper {
class ProgressivePoint;
class ProgressiveSlider;
}  // namespace QIB::UI::Helper

namespace Ricochet {

class BrickPlayBoard;
class Launcher;
class ItemInfo;
class ItemInstanceInfo;

// The heads-up layer of the three play modes: title, score, balls, rows left, the stage's star bar, a warning
// when bricks near the bottom, and the control panel on which shared coins buy items before a volley and the
// balls are recalled, reset or sped up during one.
class UIPlay : public QIB::UI::UILayer {
 public:
  using LevelData = Marmote::MereJoy::Tessel::LevelData;
  enum class ControlPanelState : std::int32_t { None = 0, Ready = 1, InProgress = 2 };
  // Prices in shared coins.
  // The round camera's orthographic size when no zoom is running.
  static constexpr float kPlayCameraSize = 7;
  static constexpr std::int32_t kSkillPrice = 100, kAddBallPrice = 100, kLineBombPrice = 100, kPowerBallPrice = 200,
                                kReflectBallPrice = 200, kResetPrice = 100;

  engine::Ref<BrickPlayBoard> m_playBoard;
  // The part of the screen the board is fitted into, between the top bar and the control panel.
  engine::Ref<engine::Object> m_playBoardRect;
  std::array<engine::Ref<engine::Object>, 4> m_modesRoot;
  engine::Ref<engine::Text> m_gamePointsText, m_titleLabel, m_lineLabel, m_availableBallCount, m_recoveredBallCount,
      m_bestClassicLevelLabel, m_bestClassicScoreLabel, m_best100BallScoreLabel;
  engine::Ref<QIB::UI::Helper::ProgressivePoint> m_progressiveScore;
  engine::Ref<QIB::UI::Helper::ProgressiveSlider> m_availableBallSlider, m_recoveredBallSlider, m_ratingProgressBar;
  std::array<engine::Ref<engine::Object>, 3> m_ratingIndicators, m_ratingIndicatorVfxs;
  engine::Ref<engine::Object> m_guideHelper1;
  engine::Ref<engine::Object> m_warningCanvas;
  const engine::AudioClip* m_warningSfxClip = nullptr;
  std::vector<engine::Ref<engine::Object>> m_speedCovers;
  engine::Ref<engine::Object> m_readyGroup, m_inProgressGroup;
  // Rests the line bomb after each press; off in the hundred-ball mode, where the line bomb stays locked.
  engine::Ref<QIB::UI::ButtonCoolTimer> m_lineBombCoolTimer;
  engine::Ref<engine::Button> m_skillButton, m_addBallButton, m_lineBombButton, m_powerBallButton, m_reflectBallButton,
      m_recoveryButton, m_resetButton, m_speedUpButton;
  // The items' prices and owned counts, on their buttons.
  engine::Ref<ItemInstanceInfo> m_bombItemInfo, m_addballItemInfo, m_lineBombItemInfo, m_powerBallItemInfo,
      m_reflectBallItemInfo, m_resetItemInfo;
  // Hints on the item buttons: at most one is shown, on an item the player can afford, as a volley may begin.
  std::vector<engine::Ref<engine::Object>> m_itemIndicators;
  engine::Ref<engine::Object> m_bombIndicator, m_addballIndicator, m_lineBombIndicator, m_powerBallIndicator,
      m_reflectBallIndicator;
  // The free item offer: one of these items, shown in its widget, whose icon flies to its button once taken.
  std::vector<std::string> m_rewardItems;
  engine::Ref<ItemInfo> m_adRewardItemInfo;
  engine::Ref<engine::Object> m_adRewardDefaultAnchor, m_adRewardIcon;
  const engine::AudioClip* m_adRewardClip = nullptr;

  // Called by the play sub-scenes.
  void OnUpdateScore(std::int32_t totalScore, std::int32_t additionalScore, std::int32_t combo);
  void InitPlayRating();
  void OnUpdatePlayRating(float ratingProgress, std::int32_t rating);
  void OnResultSuccess();
  void OnResultFailed();

  // Button handlers.
  void OnSkill();
  void OnAddBall();
  void OnLineBomb();
  void OnPowerBall();
  void OnReflectBall();
  void OnRecovery();
  void OnReset();
  void OnActivateSpeedUp();
  void OnPause();
  void OnHome();
  void OnAdsRewardItem();
  // Shows the free item offer (only for a player past stage 9), or withdraws it.
  void ActivateAdReward(bool show);
  bool IsAdRewardShown() const { return m_adRewardShown; }

  bool Back() override;
  ControlPanelState PanelState() const { return m_controlPanelState; }
  LevelData::Mode GameMode() const { return m_mode; }
  bool IsWarningOn() const { return m_isWarning; }
  std::int32_t ShownRating() const { return m_rating; }

  void OnStart() override;
  void OnUpdate() override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void UpdateAssetInfo();
  // Fits the board into the board rectangle, in the world the round's camera shows at rest.
  void FitPlayBoard();
  void FollowLauncher(const Launcher& launcher);
  void OnPrepareToPlay();
  void OnStartPlay();
  void OnLaunchCompleted();
  void OnScrollDown();
  // The classic title: the level of the board's current phase.
  void ShowClassicLevel();
  void OnReplayLevel();
  void OnStartPhase();
  void OnEndPhase();
  void OnStartAiming();
  void OnLaunchTheBall();
  void OnSpeedUp();
  void SetControlPanelState(ControlPanelState state);
  void ShowGroup(engine::Object* group, bool show);
  void SetSpeedUp(bool on);
  void SetWarning(bool on);
  void UpdateRemainedRows();
  void HideIndicators();
  void ShowItemHint(bool warning);
  bool IsAffordable(const ItemInstanceInfo* widget, std::int32_t price) const;
  // Whether a paid item may be bought now: a volley is being aimed and its button is not locked.
  bool ReadyFor(const engine::Ref<engine::Button>& button) const;
  // Takes the price, or shows the not-enough-coins panel (saying so in the log when sayShort) and answers false.
  bool Pay(std::int32_t price, ItemInstanceInfo* widget = nullptr, bool sayShort = true);
  // The power ball (true) or the reflect ball.
  void BuyAbility(bool powerBall);
  void FlyRewardIcon(const std::string& itemId);
  void Listen(bool on);

  std::int32_t m_level = 0;
  LevelData::Mode m_mode = LevelData::Mode::Stage;
  std::int32_t m_rating = -1;
  ControlPanelState m_controlPanelState = ControlPanelState::None;
  bool m_isWarning = false;
  Hearing m_hearing;
  engine::Vec2 m_scoreHome{};
  bool m_scoreHomeKnown = false;
  bool m_adRewardShown = false;
  bool m_adRewardTaken = false;
};

// Usable or not, when the button exists.
void SetUsable(engine::Button* button, bool usable);
// Shows the not-enough-coins panel, the first child of the scene object "CoinNotEnough".
void ShowCoinNotEnough(engine::Engine& engine);

}  // namespace Ricochet
