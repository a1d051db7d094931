#include "ricochet/round/camera_zoom.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Ricochet {

namespace {
// Zooms claim the size property, so a newer zoom replaces an older one; the camera's own setter marks another
// property, so a zoom's steps do not end it.
constexpr engine::Animated kZoomProperty = engine::Animated::Size;
}  // namespace

void ZoomCamera(engine::Camera& camera, float size, float seconds, engine::Ease ease) {
  engine::KillTweens(camera.GetObject(), kZoomProperty);
  engine::Ref<engine::Camera> target(camera);
  engine::TweenTarget<float> zoom{.object = camera.GetObject(),
                                  .property = kZoomProperty,
                                  .get = [target] { return target ? target->OrthographicSize() : 7.0f; },
                                  .set =
                                      [target](float s) {
                                        if (target) target->SetOrthographicSize(s);
                                      }};
  engine::Animate(zoom, engine::TweenSpec<float>{.to = size, .seconds = seconds, .ease = ease});
}

void SetCameraSize(engine::Camera& camera, float size) {
  engine::KillTweens(camera.GetObject(), kZoomProperty);
  camera.SetOrthographicSize(size);
}

engine::Camera* MainCamera(engine::Engine& engine) {
  engine::Object* object = engine.FindWithTag("MainCamera");
  return object ? object->Get<engine::Camera>() : nullptr;
}

}  // namespace Ricochet
