#pragma once
#include <array>
#include <cstdint>

#include "ball_drop/screens/base_panel.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace hub_services {
class RankBar;
class ExperienceCounter;
}  // namespace hub_services

namespace ball_drop {

// What a result screen pays for a score: coins, rank progress and skin points.
struct ResultPay {
  std::int64_t gold = 0;
  float ranking = 0;
  int experienceShown = 0;
  int skills = 0;
};
// The pay for score s with balls owned; under 100 the rank progress is a random 10 to 19.
ResultPay PayFor(std::int64_t score, int balls, int randomExperience);

class GameUser;
// What a result pays of pay: all of it for a game not revived; for a revived game, only what the result
// before its revive did not pay, so that one game is never paid twice.
ResultPay StillOwed(const ResultPay& pay, const GameUser& user, bool revived);
// Keeps in the profile what a result paid, for the revive that may follow it; a revived game can have no
// further result, so its record is dropped.
void KeepPaid(GameUser& user, const ResultPay& pay, bool revived);

// The game-over screen: the score counts up, the coins, rank progress and skin points are paid, the best
// and the history are kept, and one revive is offered by video.
class PassPanel : public BasePanel {
 public:
  static PassPanel* instance();

  engine::Ref<engine::Object> goonBtn, reviveBtn, homeBtn;
  engine::Ref<engine::Image> reviveTimeCountImg;
  engine::Ref<engine::Text> labTitle, labNow, labBest, labGold;
  engine::Ref<hub_services::RankBar> rankBar;
  engine::Ref<hub_services::ExperienceCounter> experience;
  static constexpr float maxVideoTimeCount = 6.5f;
  float videoTimCount = 0;
  float countDownTime = 0;
  bool hasRecorded = false;
  int cacheGameAdRet = 0;
  std::array<const char*, 4> praises{"txtPass0", "txtPass1", "txtPass2", "txtPass3"};

  void watchVideo();
  void OnGoOn();
  void OnSetting();
  void OnShare();
  void OnRank();
  void OnMoreGame() { PlayBtn(); }
  void homepress();
  void RecordAndSave();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine GrowTime(std::int64_t score);
  engine::Routine PassShare();
  int m_backHandle = 0;
  bool m_reviveOffered = false;
};

}  // namespace ball_drop
