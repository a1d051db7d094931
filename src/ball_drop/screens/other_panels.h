#pragma once
#include <array>
#include <vector>

#include "ball_drop/screens/base_panel.h"
#include "ball_drop/screens/list_view.h"
#include "engine/support/math.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace hub_services {
class SoundSwitches;
}

namespace ball_drop {

// A row of the history.
class HistoryItem : public engine::Component {
 public:
  engine::Ref<engine::Image> imgBottom;
  engine::Ref<engine::Text> labIndex, labDate, labSpendTim, labScore;
};

// The result history, newest first.
class HistoryPanel : public BasePanel {
 public:
  engine::Ref<engine::Object> labEmptyGo;
  engine::Ref<ListView> listView;
  engine::Color color1 = engine::Color::Hex(0x2C2768);
  engine::Color color2 = engine::Color::Hex(0x231E52);

  void OnClose();
  void OnItemShow(engine::Object& row, int index);
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_backHandle = 0;
};

// The settings: music and sound of the hub, and the game's own effect switch.
class SettingPanel : public BasePanel {
 public:
  engine::Ref<engine::Object> soundOn, soundOff;
  engine::Ref<hub_services::SoundSwitches> switches;

  void OnSoundSwitch(bool isOpen);
  void OnRate();
  void OnFbLike() { OnlyClick(); }
  void OnTwitter() { OnlyClick(); }
  void OnMoreGame() { OnlyClick(); }
  void OnClose();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSoundSwitch();
  void OnlyClick() {
    if (!isEnd) PlayBtn();
  }
  int m_backHandle = 0;
};

// How to play.
class HowToPlayPanel : public BasePanel {
 public:
  void OnGotIt();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_backHandle = 0;
};

// A five-star rating popup; nothing opens it.
class RatePanel : public BasePanel {
 public:
  std::string yellowStar = "common/star";
  std::vector<engine::Ref<engine::Image>> starList;
  void OnStar(int index);
  void AfterRate();
  void OnClose();
};

// A developer's panel of play controls; nothing opens it.
class CheatPanel : public BasePanel {
 public:
  void OnAddBall();
  void OnScore();
  void OnTime();
  void OnClose() { GetObject().SetActive(false); }
};

}  // namespace ball_drop
