#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hub_services::look {

// Shows a button that cannot be used as a plain raised slab with a muted caption and line icon, whatever its
// own colour, so that what it reads (a price, a timer) stays legible; it takes its own colours back once usable
// again. Only hues change: how faded a part is stays the screen's to say.
class UnusableLook : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> face, icon;
  engine::Ref<engine::Text> caption;
  void OnLateUpdate() override;

 private:
  void Show(bool usable);
  bool m_usable = true;
  engine::Color m_face, m_icon, m_caption;  // the usable colours, kept while unusable
};

}  // namespace hub_services::look
