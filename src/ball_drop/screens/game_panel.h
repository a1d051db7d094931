#pragma once
#include <cstdint>

#include "ball_drop/field/game_single.h"
#include "ball_drop/screens/base_panel.h"

namespace engine {
class Text;
}

namespace ball_drop {

// The start menu and the heads-up display of play: score, best, time, bonus balls, pause and fast-forward.
class GamePanel : public BasePanel, public FieldScreen {
 public:
  static GamePanel* instance();

  engine::Ref<engine::Object> logoGo, settingGo, howToPlayGo, skinGo, recordsGo, dailyGo, startVideoGo, gameVideoGo,
      pauseGo, timeGo, fastGo, bottomGo, guideGo, homeGo;
  engine::Ref<engine::Text> labNow, labBest, labCostTim, labDailyAdd, labStartVideo, labGameVideo;
  engine::Ref<engine::Object> bestscore;
  engine::Ref<GameSingle> field;
  std::int64_t nowScore = 0;
  std::int64_t targetScore = 0;
  float costTim = 0;
  float cacheTimeScale = 1;
  bool firstIn = true;
  int dailyAddNum = 0;
  bool isStartVideo = false;
  bool isRunStartVideo = false;
  float checkStartVideoCount = 0;
  bool isGameVideo = false;
  float shakeGameVideo = 0;
  int gameVideoTimes = 0;
  bool androidNoPauseThisTime = false;
  int otherGameIndex = -1;

  // Controls.
  void OnTouchStart();
  void OnPause();
  void OnSetting();
  void OnSkin();
  void OnRecords();
  void OnHowToPlay();
  void OnDailyAdd();
  void OnStartVideo();
  void OnGameVideo();
  void OnFast();
  void OnOtherGames();
  void OnHome();
  // Called by the other screens.
  void GameFinish();
  void OnResume(bool isResume);
  void OnRestart();
  void OnRevive();
  void AddScore(std::int64_t addNum) override { targetScore += addNum; }
  void StartPlay();

  // What the field asks.
  void OnStopFast() override;
  void ShowFast() override;
  void FieldFinished() override { GameFinish(); }
  std::int64_t TargetScore() const override { return targetScore; }
  bool RunStartVideo() const override { return isRunStartVideo; }
  int GameVideoTimes() const override { return gameVideoTimes; }
  float CostTim() const override { return costTim; }

  void OnAfterAnimIn() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Today's date as the daily bonus keeps it: the UTC date in the long pattern.
  std::string Today() const;

 private:
  engine::Routine GoToPausePanel();
  engine::Routine ToPassPanel();
  void ShowMenu();
  void ShowLabels();
  bool VideoReady() const;
  int m_backHandle = 0;
  engine::RoutineId m_toPass = 0;
};

// Where the screenshot to share is kept: "share.png" in the game's writable folder (empty without a data
// folder); and saves the frame there, false when it could not.
std::string ScreenshotPath(engine::Engine& engine);
bool SaveScreenshot(engine::Engine& engine);

}  // namespace ball_drop
