/*
 * Keeps the off image in step with the toggle, on each change and again on enabling, so the image
 * is right before the first change.
 */
#include "framework/ui/widgets/toggle_image.h"

#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/ui/group_alpha.h"

namespace QIB::UI {

void ToggleImage::OnCreate() {
  m_toggle = GetObject().Get<engine::Toggle>();
  if (m_toggle) m_toggle->onValueChanged.AddListener(*this, [this](bool on) { ShowState(on); });
}

void ToggleImage::OnEnable() {
  if (m_toggle) ShowState(m_toggle->IsOn());
}

void ToggleImage::ShowState(bool on) {
  engine::Image* image = m_offImage.Get();
  if (!image) return;
  if (!m_fadeTransition) {
    image->GetObject().SetActive(!on);
    return;
  }
  // The fade alters only the alpha: the image's object stays active even when fully clear.
  engine::Animate(GraphicAlphaOf(*image),
                  engine::TweenSpec<float>{
                      .to = on ? 0.0f : 1.0f, .seconds = 0.1f, .ease = engine::Ease::Linear, .unscaled = true});
}

}  // namespace QIB::UI
