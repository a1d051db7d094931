/*
 * Reads and writes an element's alpha through whichever component Bind found on it, the canvas
 * group coming first.
 */
#include "ball_shooter/effects/element_alpha.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace ball_shooter {

void ElementAlpha::Bind(engine::Object& element) {
  m_group = element.Get<engine::CanvasGroup>();
  // Beside a group the graphic stays null, so Set never applies the alpha twice.
  m_graphic = m_group ? nullptr : element.Get<engine::Graphic>();
}

float ElementAlpha::Get() const {
  if (m_group) return m_group->Alpha();
  if (m_graphic) return m_graphic->Alpha();
  return 1;
}

void ElementAlpha::Set(float alpha) const {
  if (m_group) m_group->SetAlpha(alpha);
  if (m_graphic) m_graphic->SetAlpha(alpha);
}

}  // namespace ball_shooter
