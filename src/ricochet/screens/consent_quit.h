#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Toggle;
}

namespace Ricochet {

// "KRStipulation": the terms and privacy consent. Opening it stores the agreement and shows a confirmation
// whose button closes the layer.
class UIKRStipulation : public QIB::UI::UILayer {
 public:
  // The agreement toggles; switching the last one on agrees.
  std::vector<engine::Ref<engine::Toggle>> m_toggles;
  void OnToggle(bool on);
  bool IsAgreed() const { return m_aggreed; }

 protected:
  void OnOpen() override;

 private:
  void ShowMessage();
  engine::Routine ShowMessageLater();
  bool m_aggreed = false;
};

// "Quit": leaves the game for the hub's home screen, or closes.
class UIQuit : public QIB::UI::UILayer {
 public:
  // Opens the hub's "home" scene; set by the scene's builder.
  void OnQuit();
  void noClick() { Close(); }
};

}  // namespace Ricochet
