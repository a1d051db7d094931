/*
 * Supplies the default run of an effect, a delay followed by effect(), and a per-frame alternative
 * in which OnUpdate calls EffectUpdate while the executing flag is up.
 */
#include "ball_shooter/effects/gui_effect.h"

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"

namespace ball_shooter {

engine::Routine GUIEffect::startEffect() {
  co_await engine::Seconds(secondsToWaitToStart);
  co_await effect();
}

engine::Routine GUIEffect::effect() {
  co_await engine::NextFrame();
}

engine::RectTransform* GUIEffect::getRect() const {
  return GetObject().Rect();
}

void GUIEffect::OnUpdate() {
  if (isExecuting()) EffectUpdate();
}

float GUIEffect::DeltaTime() const {
  return GetEngine().GetTime().deltaTime;
}

engine::Vec2 GUIEffect::CanvasSize() const {
  const engine::Object* canvas = &GetObject();
  // The walk goes on to the root, so the outermost ancestor with a rect wins, not the nearest.
  for (const engine::Object* at = canvas->Parent(); at; at = at->Parent())
    if (at->Rect()) canvas = at;
  return canvas->Rect() ? canvas->Rect()->Size() : engine::Vec2{};
}

// The routine ends after one frame; the effect itself runs on until something lowers the flag.
engine::Routine GUIEffect::SwitchOn() {
  setExecuting(true);
  co_await engine::NextFrame();
}

}  // namespace ball_shooter
