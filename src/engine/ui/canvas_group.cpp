/*
 * Reports a direct alpha change to the object, then stores it.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  GetObject().PropertySet(Animated::Alpha);
  m_alpha = alpha;
}

}  // namespace engine
