#pragma once
#include "engine/scene/component.h"

namespace home {

// The rate panel: rating marks it done and opens the store page; the panel is the home screen's and stays.
class Rate : public engine::Component {
 public:
  void Rateus();
  void back();
};

// The rate panel under canvas, hidden, named "Rateus".
engine::Object& BuildRatePanel(engine::Object& canvas);

}  // namespace home
