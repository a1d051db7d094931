#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace QIB::UI {

// The full-screen overlay of the screen fades. It lies above the heads-up layer and below the popups and takes
// the pointer while shown, so a tap cannot reach the screen being left, yet a pause opened during a fade shows.
class FadeImage : public engine::Component {
 public:
  engine::Ref<engine::Image> m_targetImage;  // empty: the image on the same object

  engine::Image* TargetImage();
  // The overlay's alpha, 0 (clear) to 1 (opaque).
  float Alpha();
  // Sets the alpha at once, ending a running cross-fade.
  void SetAlpha(float alpha);
  // Cross-fades the alpha over real seconds, so a fade plays at time scale 0.
  void CrossFadeAlpha(float alpha, float seconds);

  void OnCreate() override;
};

}  // namespace QIB::UI
