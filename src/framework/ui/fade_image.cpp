/*
 * Reads, sets and fades the alpha of one image, taken from the same object when none was assigned;
 * without an image the alpha reads 0 and changes do nothing.
 */
#include "framework/ui/fade_image.h"

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "framework/ui/group_alpha.h"

namespace QIB::UI {

void FadeImage::OnCreate() {
  if (!m_targetImage) m_targetImage = GetObject().Get<engine::Image>();
}

engine::Image* FadeImage::TargetImage() {
  // Looked up again on each call while empty, so an image added after OnCreate is still found.
  if (!m_targetImage) m_targetImage = GetObject().Get<engine::Image>();
  return m_targetImage.Get();
}

float FadeImage::Alpha() {
  engine::Image* image = TargetImage();
  return image ? image->Alpha() : 0.0f;
}

void FadeImage::SetAlpha(float alpha) {
  if (engine::Image* image = TargetImage()) image->SetAlpha(alpha);
}

void FadeImage::CrossFadeAlpha(float alpha, float seconds) {
  engine::Image* image = TargetImage();
  if (!image) return;
  engine::Animate(
      GraphicAlphaOf(*image),
      engine::TweenSpec<float>{.to = alpha, .seconds = seconds, .ease = engine::Ease::Linear, .unscaled = true});
}

}  // namespace QIB::UI
