/*
 * Watches a button late in each frame and recolours its face, icon and caption when its usability
 * changes. The colours found on the way into the unusable state are stored and given back on the
 * way out.
 */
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
  // Acting only on a change matters: a second Show(false) would store the plain colours as the
  // part's own. As m_usable starts true, a button that is usable from the start is left untouched.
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
  // Only the hue changes: a fade that the screen gives a part meanwhile is its own and stays.
  const auto hue = [usable](engine::Color own, engine::Color plain, engine::Color now) {
    // The alpha comes from the part's present colour, not from the stored one.
    return (usable ? own : plain).WithAlpha(now.a);
  };
  if (faceImage) faceImage->SetColor(hue(m_face, palette::raised, faceImage->GetColor()));
  if (iconImage) iconImage->SetColor(hue(m_icon, palette::muted, iconImage->GetColor()));
  if (text) text->SetColor(hue(m_caption, palette::muted, text->GetColor()));
}

}  // namespace hub_services::look
