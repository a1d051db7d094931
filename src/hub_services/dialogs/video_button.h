#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Text;
class Object;
class Slider;
}  // namespace engine

namespace hub_services {

// The continue offer after a loss: a countdown, and two ways to go on, a rewarded ad or 500 coins. It
// resolves once: it either continues the game or ends the offer, whichever comes first, and a reward that
// arrives later changes nothing. The game's scene sets what continuing and ending do.
class VideoButton : public engine::Component {
 public:
  // The offer that started last, or null.
  static VideoButton* instace();

  float time = 0;                    // seconds since the last countdown step
  float interpolationPeriod = 0.1f;  // seconds a step, unless the template sets it
  engine::Ref<engine::Text> Updatetime;
  engine::Ref<engine::Slider> timeLeft;          // the share of the offer's time left, drawn as a ring
  int Seconds = 5;                               // steps left
  const engine::Template* GoldDialog = nullptr;  // the not-enough-coins notice
  engine::Ref<engine::Object> offlineNotice;     // may be absent
  std::function<void()> onContinue;              // the game goes on
  std::function<void()> onOfferEnded;            // the game is over
  std::function<bool()> isOnline = [] { return true; };
  static constexpr int kCoinPrice = 500;

  // The rewarded-ad button: continues when the reward is earned; otherwise the countdown decides.
  void Watchvideo();
  // The coin button: pays 500 and continues, or shows the not-enough-coins notice.
  void Coin();
  // Ends the offer at the next countdown step.
  void Skip();
  // The continue step alone.
  void afterWatchVideo() { Continue(); }
  bool Resolved() const { return m_resolved; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Continue();
  void End();
  void ShowSeconds();
  void ShowTimeLeft();
  bool Resolve();
  static engine::Ref<VideoButton>& Slot();
  bool m_resolved = false;
  int m_steps = 0;  // the steps the offer started with
};

// The continue offer's template: instances are "VideoCanvas(Clone)", with controls "Video", "Coin" and
// "Close" (no thanks).
const engine::Template& ContinueOfferTemplate();

}  // namespace hub_services
