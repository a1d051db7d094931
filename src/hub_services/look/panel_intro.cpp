/*
 * Plays a short scale and fade each time the component is enabled. OnEnable sets the first pose
 * and starts Play, which advances Show from 0 to 1 over the given seconds.
 */
#include "hub_services/look/panel_intro.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"

namespace hub_services::look {
namespace {

// Overshoots a little past 1 and settles: the panel seems to land.
float OutBack(float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1;
  float u = t - 1;
  // With u = -1 the terms give 1 - 2.70158 + 1.70158 = 0; with u = 0 they give 1.
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void PanelIntro::OnEnable() {
  // Sets the starting pose at once, since the routine waits a frame before its first step.
  Show(0);
  StartRoutine(Play());
}

void PanelIntro::Show(float t) {
  float scale = fromScale + (1 - fromScale) * OutBack(t);
  GetTransform().SetLocalScale(scale);
  // The fade is done at half time; the group is optional.
  if (auto* group = GetObject().Get<engine::CanvasGroup>()) group->SetAlpha(std::min(1.0f, t * 2));
}

engine::Routine PanelIntro::Play() {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().unscaledDeltaTime;
    // The clamp makes the last step land exactly on full scale.
    Show(std::min(1.0f, elapsed / seconds));
  }
}

}  // namespace hub_services::look
