/*
 * Switches a button's usable flag and passes the change on to the icons beneath it, each of which
 * fades its own image to the matching colour of the button. The target colour is read from the
 * button at the time of the call, so a later change of the button's colours shows only after the
 * next switch.
 */
#include "framework/ui/widgets/button_icon.h"

#include "engine/animation/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace QIB::UI {

void ButtonExt::SetInteractable(engine::Button& button, bool interactable) {
  button.SetInteractable(interactable);
  for (Helper::ButtonIcon* icon : button.GetObject().GetAllInChildren<Helper::ButtonIcon>())
    if (icon->IsActiveAndEnabled()) icon->SetInteractable(button, interactable);
}

}  // namespace QIB::UI

namespace QIB::UI::Helper {

void ButtonIcon::OnCreate() {
  m_image = GetObject().Get<engine::Image>();
}

void ButtonIcon::SetInteractable(engine::Button& button, bool interactable) {
  engine::Image* image = m_image.Get();
  if (!image) return;
  engine::StateColours colours = button.Colours();
  // The tween outlives this call, so its two functions hold a reference they can test instead of
  // the bare pointer: once the image is gone, reading gives white and writing does nothing.
  engine::Ref<engine::Image> ref(image);
  engine::TweenTarget<engine::Color> target{.object = engine::Ref<engine::Object>(&image->GetObject()),
                                            .property = engine::Animated::Colour,
                                            .get = [ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                                            .set =
                                                [ref](engine::Color colour) {
                                                  if (ref) ref->SetColorRaw(colour);
                                                }};
  // Unscaled time lets the tint finish while the game is paused.
  engine::Animate(target, engine::TweenSpec<engine::Color>{.to = interactable ? colours.normal : colours.disabled,
                                                           .seconds = 0.1f,
                                                           .ease = engine::Ease::Linear,
                                                           .unscaled = true});
}

}  // namespace QIB::UI::Helper
