/*
 * Small visual effects that share no state: one runs as an endless timed routine, the others work
 * on their transform anew each frame.
 */
#include "snake_blocks/row_climb/decorations.h"

#include "engine/scene/engine.h"
#include "snake_blocks/core/draws.h"

namespace snake_blocks {

void Blink::OnStart() {
  StartRoutine(Beat());
}

engine::Routine Blink::Beat() {
  while (true) {
    co_await engine::Seconds(DrawFloat(GetEngine().GetRandom(), 0.2f, 0.4f));
    GetTransform().SetLocalScale(0.5f);
    co_await engine::Seconds(DrawFloat(GetEngine().GetRandom(), 0.2f, 0.4f));
    GetTransform().SetLocalScale(1.0f);
  }
}

void BoxBody::OnUpdate() {
  // A missing edge or a zero basic_distance keeps the last scale, and the division below never
  // meets a zero.
  if (!topEdge || !bottomEdge || basic_distance == 0) return;
  required_distance = engine::Distance(topEdge->GetTransform().Position(), bottomEdge->GetTransform().Position());
  v.y = required_distance / basic_distance;
  GetTransform().SetLocalScale(v);
}

void Slide::OnUpdate() {
  if (!cam) return;
  float camY = cam->GetTransform().Position().y;
  // A tile at 9.5 below the camera lands 9.5 above it, a jump of about 19.
  if (GetTransform().Position().y < camY - 9.5f) GetTransform().SetPosition({0, camY + 9.5f});
}

void Rotate::OnUpdate() {
  GetTransform().SetLocalRotation(GetTransform().LocalRotation() + angle * GetEngine().GetTime().deltaTime);
}

}  // namespace snake_blocks
