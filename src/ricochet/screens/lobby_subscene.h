#pragma once
#include <cstdint>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/hearing.h"
#include "ricochet/screens/subscene.h"

namespace engine {
class Text;
}
namespace QIB::Tween {
class Tweener;
}

namespace Ricochet {

class StageListAdapter;

// "Lobby": the game's home between rounds. It zooms out, calms the backdrop, offers the daily reward once a
// day and asks whether to resume a stored classic game.
class LobbySubscene : public Subscene {
 public:
  void OnActive(QIB::UI::ArgumentList arguments) override;
  void OnEndSequenceProcessor() override;
};

// The lobby's screen: coins, the next stage, the stage map, a play button per mode, and the way home.
class UILobby : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Text> m_gamePointsText, m_latestLevelText;
  // Lit while a ship can be built or upgraded for free.
  engine::Ref<engine::Object> m_hangarIndicator;
  engine::Ref<StageListAdapter> m_stageListAdapter;
  engine::Ref<engine::Object> m_dailyRewardIndicator, m_rouletteIndicator;
  engine::Ref<QIB::Tween::Tweener> m_rouletteTweener;  // runs while a free spin is due

  // The next stage: the one after the last cleared, within the catalogue.
  static std::int32_t NextStage();
  void OnPlay();
  void OnPlay(std::int32_t level);
  void OnClassicModePlay();
  void On100BallModePlay();
  void OnShare();
  void OnRoulette();
  // Left without a job: the screen's controls open the missions, the daily reward and the settings directly,
  // and the game has no collection, leaderboards, achievements or advertising screen of its own.
  void OnCollection() {}
  void OnMission() {}
  void OnDailyReward() {}
  void OnLeaderboards() {}
  void OnAchievements() {}
  void OnSetting() {}
  void OnAdvertising() {}
  // The roulette button moves, and its marker shows, while today's free spin is unused.
  void UpdateRouletteStatus();
  // The daily reward's marker shows while today's reward or bonus is unclaimed.
  void UpdateDailyRewardStatus();
  // Shows the scene's "QuitPanel", which leads back to the hub.
  void backToMain();

  void OnCreate() override;
  void OnEnable() override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void UpdateAssetInfo();
  void OnLanguageChanged();
  Hearing m_hearing;
  bool m_seenOnce = false;
};

}  // namespace Ricochet
