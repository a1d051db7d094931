#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Ricochet {

// The panel a native advertisement would fill. No advertisement fills it here, so it shows nothing; the
// fitting of a picture into it and the switching of its touch areas are kept for when one does.
class NativeBanner : public engine::Component {
 public:
  engine::Ref<engine::Object> m_bannerGroup, m_productGroup, m_defaultGroup;
  engine::Ref<engine::Text> m_headlineText, m_bodyText, m_callToActionText;
  engine::Ref<engine::Image> m_iconImage, m_mainImage, m_adChoiceImage;
  engine::Ref<engine::Button> m_callToActionButton;
  // The panel's own size, taken when it is made: the room a picture is fitted into.
  engine::Vec2 m_defAdSize;

  // Whether an advertisement is shown: never, as none is to be had.
  bool Show() { return false; }
  // A picture's size fitted into the panel with its shape kept: a wide picture, flatter than the panel, is
  // limited by the panel's width, any other by its height; one smaller than the limit keeps its size.
  engine::Vec2 CalculateAdRect(engine::Vec2 source) const;
  // Switches the touch areas under the banner group on or off while the group is shown.
  void ActivateColliders();
  void InactivateColliders();

  void OnCreate() override;

 private:
  void SetColliders(bool enabled);
};

}  // namespace Ricochet
