#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/support/ticks.h"

namespace engine {
class Text;
}

namespace hub_services {
class CountUp;
}

namespace home {

// The home screen: the shared balances, the games, the hub's panels, the free fortune-wheel turn's timer,
// and the back key, which closes the topmost panel or offers to quit.
class HomeManager : public engine::Component {
 public:
  // The live home screen, or null.
  static HomeManager* _instance();

  // Panels shown and hidden; any may be absent.
  engine::Ref<engine::Object> QuitPrefeb;
  engine::Ref<engine::Object> SettingPrefeb;
  engine::Ref<engine::Object> RateusPrefeb;
  engine::Ref<engine::Object> ballselectionPanel;
  engine::Ref<engine::Object> RankPanel;  // the rank badge's panel
  // Panels made under "MainCanvas"; any may be unset.
  const engine::Template* DailyMissionPrefeb = nullptr;
  const engine::Template* questPrefeb = nullptr;
  const engine::Template* ShopPrefeb = nullptr;
  const engine::Template* DailyRewardPrefeb = nullptr;
  const engine::Template* DataLoaderScreen = nullptr;

  engine::Ref<engine::Text> txtcoinamount;
  engine::Ref<engine::Text> txtdiamondamount;
  engine::Ref<engine::Text> txtrankinfo;
  engine::Ref<engine::Text> txtDialogrank;
  engine::Ref<hub_services::CountUp> txthighscore;    // the snake-versus-blocks best, when its card is shown
  engine::Ref<hub_services::CountUp> BallsHighscore;  // the ball shooter's, when its card is shown
  engine::Ref<engine::Object> Notification;           // marks a free turn that is ready
  engine::Ref<engine::Object> noVideo;                // a moment's notice that the free coins found no video
  float noVideoSeconds = 2;
  engine::Ref<engine::Text> RewardTime;
  engine::Ref<engine::Object> DM_notification;  // markers kept for the scene; nothing reads them
  engine::Ref<engine::Object> Q_notification;

  int TimerMaxHours = 1;
  int TimerMaxMinutes = 0;
  int TimerMaxSeconds = 10;
  // The countdown's parts as last shown.
  int _timerRemainingHours = 0;
  int _timerRemainingMinutes = 0;
  int _timerRemainingSeconds = 0;
  engine::Ticks _nextFreeTurnTime = 0;
  bool _isFreeTurnAvailable = false;
  float duration = 0.3f;  // seconds of the score count-ups

  static constexpr const char* kLastFreeTurn = "LastFreeTurnTimeTicks";

  // Games and panels.
  void Play();
  void BallsPlay();
  void PlayScene(const char* scene);
  void DailyMission() { OpenPanel(DailyMissionPrefeb); }
  void Quest() { OpenPanel(questPrefeb); }
  void Shop() { OpenPanel(ShopPrefeb); }
  void ShowDailyReward() { OpenPanel(DailyRewardPrefeb); }
  // Shows the one settings panel, on top and showing what is stored.
  void ShowSetting();
  // Shows the ball-skin panel.
  void ShowBallSelection();
  // Shows the rank panel.
  void ShowRank();
  void RateUs();
  // A rewarded video; its reward pays the free coins.
  void ShowRewared();
  void Leaderbord();
  void Achievement();
  // After 0.3 s the quit panel shows, on top.
  void DisplayQuit();
  // After 0.2 s the share text goes out.
  void ShareUs();
  // After 0.2 s the store page opens.
  void Rateus();
  // After 0.3 s the rate panel shows, on top.
  void DisplayRate();
  // Shows the free-turn marker when a turn is ready.
  void ShowTurnButtons();
  // A games-service score above the rank raises the rank to it, and shows it.
  void OnLocalUserScoreLoaded(long score);

  // Refreshing what is shown, for the panels that pay.
  void UpdateCoinData();
  void coinUpdate();
  void RefreshQuest();
  // Starts a new free-turn interval: the wheel was spun.
  void ResetReward();
  void HideLoading();
  void ShowLoading();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetNextFreeTime();
  void OnBackKey();
  void UpdateFreeTurn();
  void OpenPanel(const engine::Template* panel);
  engine::Routine HideNoVideo();
  engine::Ticks Now() const;
  static engine::Ref<HomeManager>& Slot();
  long m_startFrame = -1;
};

}  // namespace home
