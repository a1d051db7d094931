#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

namespace Topcrate {

// The supporters' panel: a layer that opens, animates and closes as every layer does; its parts are set by
// its template.
class SupporterPanel : public QIB::UI::UILayer {
 public:
  int lastOrientation = 0;
  engine::Ref<engine::Text> txtTitle1, txtTitle2, txtTitle3, txtTitle4;
  engine::Ref<engine::Object> rtPopup;
  engine::Ref<engine::Object> contents;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Topcrate
