#pragma once
#include <vector>

#include "framework/ui/ui_manag.h"

namespace engine {
class Object;
}

namespace QIB::UI {

struct UiRootSpec {
  int initializeOrder = 0;
  std::vector<UiManag::RatioConfig> ratios{};  // none: the canvas stays as laid out
  bool usingSafeCanvas = true;
};

// What a scene builder may reach again.
struct UiRootParts {
  UiManag& manager;
  engine::Object& root;  // the safe area
  engine::Object& hud;
  engine::Object& popups;
};

// The UI manager on a canvas with its layers, bottom to top: heads-up layer, fade overlay, popups, then the
// two progress overlays; and the hidden storage of closed heads-up layers.
UiRootParts BuildUiRoot(engine::Object& canvas, const UiRootSpec& spec = {});

}  // namespace QIB::UI
