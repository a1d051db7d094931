#include "hub_services/look/unusable_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/palette.h"

namespace hub_services::look {

void UnusableLook::OnLateUpdate() {
  const engine::Button* control = button.Get();
  if (!control) return;
  const bool usable = control->IsInteractable();
  if (usable != m_usable) Show(usable);
}

void UnusableLook::Show(bool usable) {
  m_usable = usable;
  engine::Image* faceImage = face.Get();
  engine::Image* iconImage = icon.Get();
  engine::Text* text = caption.Get();
  if (!usable) {
    if (faceImage) m_face = faceImage->GetColor();
    if (iconImage) m_icon = iconImage->GetColor();
    if (text) m_caption = text->GetColor();
  }
  if (faceImage) faceImage->SetColor(usable ? m_face : palette::raised);
  if (iconImage) iconImage->SetColor(usable ? m_icon : palette::muted);
  if (text) text->SetColor(usable ? m_caption : palette::muted);
}

}  // namespace hub_services::look
