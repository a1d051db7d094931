/*
 * Hangs the text under the shared effects container, then lifts and fades it each frame until the
 * delayed destroy removes it.
 */
#include "ball_shooter/field/pop_up_text.h"

#include <algorithm>

#include "ball_shooter/field/graphic_effects_container.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void PopUpText::OnStart() {
  if (GraphicEffectsContainer* container = GraphicEffectsContainer::instance())
    GetObject().SetParent(&container->GetObject(), true);
  engine::Object& object = GetObject();
  Invoke([&object] { object.Destroy(); }, destroyTime);
}

void PopUpText::OnUpdate() {
  const float dt = GetEngine().GetTime().deltaTime;
  GetTransform().Translate({0, moveUpVelocity * dt});
  if (!textMesh) return;
  const engine::Color colour = textMesh->GetColor();
  // Fades from the current alpha, so the steps shrink: a frame of 0.02 seconds at velocity 2 takes
  // 4% of what is left. The cap keeps a long frame from overshooting.
  textMesh->SetColor(engine::Lerp(colour, colour.WithAlpha(0), std::min(1.0f, dt * fadeVelocity)));
}

}  // namespace ball_shooter
