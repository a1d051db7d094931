/*
 * Empties the container by destroying its children; the container itself stays.
 */
#include "ball_shooter/field/graphic_effects_container.h"

namespace ball_shooter {

void GraphicEffectsContainer::Reset() {
  for (auto& child : GetObject().Children())
    child->Destroy();
}

}  // namespace ball_shooter
