#pragma once
#include "framework/ui/ui_layer.h"

namespace Ricochet {

// "KRStipulation": the terms and privacy consent. Opening it stores the agreement and shows a confirmation
// whose button closes the layer.
class UIKRStipulation : public QIB::UI::UILayer {
 protected:
  void OnOpen() override;

 private:
  void ShowMessage();
};

// "Quit": leaves the game for the hub's home screen, or closes.
class UIQuit : public QIB::UI::UILayer {
 public:
  // Opens the hub's "home" scene; set by the scene's builder.
  void OnQuit();
  void noClick() { Close(); }
};

}  // namespace Ricochet
