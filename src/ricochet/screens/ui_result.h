#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Button;
struct AudioClip;
struct Template;
}  // namespace engine
namespace hub_services {
class RankBar;
class ExperienceCounter;
}  // namespace hub_services
namespace QIB::UI::Helper {
class ProgressivePoint;
}

namespace Ricochet {

// The end of a round: reads [mode, cleared, level, score], reveals its buttons after a delay, and on retry,
// home or next goes through an interstitial, then replays, returns to the lobby or plays the next level.
class UIResult : public QIB::UI::UILayer {
 public:
  enum class CloseType : std::int32_t { Retry = 0, Home = 1, Next = 2 };

  std::string Mode;
  bool IsClear = false;
  std::int32_t CurrentLevel = 0;
  std::int32_t Score = 0;
  engine::Ref<engine::Object> m_functionGroup;

  void OnRetry();
  void OnHome();
  void OnNext();
  // Gives the configured video reward once per opening.
  void OnAdvertising();
  void Close() override;
  bool Back() override;
  bool ButtonsShown() const { return m_backKeyCloses; }
  CloseType GetCloseType() const { return m_closeType; }

 protected:
  void OnOpen() override;
  void OnClose() override;
  virtual void UpdateStageInfo() {}
  // Shows the buttons after delay seconds; from then on the back key acts as home.
  void RevealButtons(float delay);
  // Pays a cleared round into the shared economy: score / 100 as rank progress and its whole part as coins,
  // or a random 10 to 19 of both for a score under 100; the counter shows the coins.
  void Pay(std::int32_t score);

  engine::Ref<hub_services::RankBar> m_rankBar;
  engine::Ref<hub_services::ExperienceCounter> m_counter;

 private:
  engine::Routine Reveal(float delay);
  void CloseAs(CloseType type);
  CloseType m_closeType = CloseType::Home;
  bool m_adverstising = false;
  bool m_backKeyCloses = false;
  bool m_choiceMade = false;
  friend struct ResultParts;
};

// "StageResultFailed": nothing is paid.
class UIStageResultFailed : public UIResult {
 protected:
  void OnOpen() override;
};

// "Ball100Result": the score and the mode's best count up; nothing is paid.
class UIHyperBallResult : public UIResult {
 public:
  engine::Ref<QIB::UI::Helper::ProgressivePoint> m_score, m_bestScore;

 protected:
  void OnOpen() override;
};

// "ClassicResult": the score and the phase reached count up, and the round is paid.
class UIClassicResult : public UIResult {
 public:
  engine::Ref<QIB::UI::Helper::ProgressivePoint> m_score, m_level;

 protected:
  void OnOpen() override;
};

// "StageResultSuccess": the stars come one after the other, and the round is paid.
class UIStageResultSuccess : public UIResult {
 public:
  std::int32_t Rating = -1;  // -1 shows no star, 2 three
  float RatingProgress = 0;
  engine::Ref<engine::Object> m_starGroup;
  std::array<engine::Ref<engine::Object>, 3> m_stars;
  // Where each star's effect shows, and the effect, taken from the pool for each star earned.
  std::array<engine::Ref<engine::Object>, 3> m_starAnchors;
  const engine::Template* m_starFxTemplate = nullptr;
  std::array<engine::Ref<engine::Object>, 3> m_ratingFxs;
  const engine::AudioClip* m_ratingSfxClip = nullptr;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<QIB::UI::Helper::ProgressivePoint> m_score;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void UpdateStageInfo() override;

 private:
  engine::Routine Stars();
};

// The parts a result layer's builder hands in.
struct ResultParts {
  static void SetRank(UIResult& result, hub_services::RankBar& rank, hub_services::ExperienceCounter& counter) {
    result.m_rankBar = &rank;
    result.m_counter = &counter;
  }
};

}  // namespace Ricochet
