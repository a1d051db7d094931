#include "framework/ui/widgets/toggle_image.h"

#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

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
  engine::Ref<engine::Image> ref(image);
  engine::TweenTarget<float> alpha{.object = engine::Ref<engine::Object>(&image->GetObject()),
                                   .property = engine::Animated::Alpha,
                                   .get = [ref] { return ref ? ref->Alpha() : 0.0f; },
                                   .set =
                                       [ref](float value) {
                                         if (ref) ref->SetAlphaRaw(value);
                                       }};
  engine::Animate(alpha, engine::TweenSpec<float>{
                             .to = on ? 0.0f : 1.0f, .seconds = 0.1f, .ease = engine::Ease::Linear, .unscaled = true});
}

}  // namespace QIB::UI
