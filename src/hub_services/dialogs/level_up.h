#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace hub_services {

// The rank-up dialog: it plays the jingle, shows the new rank, counts up the coins it pays, pays them at
// once and closes itself after 5 s. It has no close button, so it lets taps through to the screen beneath.
class LevelUp : public engine::Component {
 public:
  engine::Ref<engine::Text> Yourscore;  // "+" and the coins counted so far
  engine::Ref<engine::Text> Rankscore;  // the new rank
  float duration = 1;                   // seconds of the count-up
  int score = 0;
  int coincount = 0;

  void OnCreate() override;

 private:
  engine::Routine CountCoins();
};

// The rank-up dialog's template: instances are "LevelUp(Clone)".
const engine::Template& LevelUpTemplate();

}  // namespace hub_services
