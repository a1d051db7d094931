#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace snake_blocks {

// The 3-2-1 before a race and the tap that starts it. Its flag also holds the row-climb field still until
// the single variant's tap to play.
class StartGame : public engine::Component {
 public:
  static bool started;                          // play is running
  engine::Ref<engine::Text> show_count;         // the countdown label
  engine::Ref<engine::Object> countdownObject;  // hidden by the tap; the label's own object when unset
  bool counted = false;                         // the countdown has ended
  std::string msg;                              // the label's text before the countdown

  // The tap control: starts play once the countdown has ended.
  void StartTheGame();
  // Leaves for the home screen through an interstitial.
  void LoadHome();
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine Countdown();
};

}  // namespace snake_blocks
