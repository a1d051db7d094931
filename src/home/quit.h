#pragma once
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace home {

// The quit panel: leave the application, or stay.
class quit : public engine::Component {
 public:
  void Yes();
  void No();
};

// The quit panel under canvas, hidden, named "Quit": "QuitYes" leaves, "Close" stays.
engine::Object& BuildQuitPanel(engine::Object& canvas);

}  // namespace home
