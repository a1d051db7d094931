#pragma once
#include <string>

#include "engine/scene/component.h"

namespace QIB::UI {

// A sound hook on a button or toggle. Its handlers are bound while it is enabled and do nothing: the game's
// screens play their own sounds.
class ButtonSound : public engine::Component {
 public:
  std::string m_sfxName;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_clickListener = 0;
  int m_toggleListener = 0;
};

}  // namespace QIB::UI
