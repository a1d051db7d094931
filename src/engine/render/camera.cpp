/*
 * Converts positions between the world, reference screen units and pixels, and picks the camera to
 * view through. Both directions share the scale from WorldPerUnit and put the camera's position at
 * the centre of the reference screen, so they undo each other.
 */
#include "engine/render/camera.h"

#include "engine/input/viewport.h"
#include "engine/scene/engine.h"

namespace engine {

void Camera::SetOrthographicSize(float halfHeight) {
  GetObject().PropertySet(Animated::Value);
  m_size = halfHeight;
}

float Camera::WorldPerUnit(const Viewport& viewport) const {
  // A half height of 5 on a reference height of 1000 gives 0.01, so a point 2 above the camera
  // lies 200 units from the centre.
  return 2 * m_size / viewport.ReferenceHeight();
}

Vec2 Camera::WorldToScreen(Vec2 world, const Viewport& viewport) const {
  Vec2 centre{Viewport::kReferenceWidth / 2, viewport.ReferenceHeight() / 2};
  return centre + (world - GetTransform().Position()) / WorldPerUnit(viewport);
}

Vec2 Camera::ScreenToWorld(Vec2 screen, const Viewport& viewport) const {
  Vec2 centre{Viewport::kReferenceWidth / 2, viewport.ReferenceHeight() / 2};
  return GetTransform().Position() + (screen - centre) * WorldPerUnit(viewport);
}

Vec2 Camera::WorldToPixel(Vec2 world, const Viewport& viewport) const {
  return viewport.ReferenceToPixel(WorldToScreen(world, viewport));
}

float Camera::PixelsPerWorldUnit(const Viewport& viewport) const {
  return viewport.PixelsPerUnit() / WorldPerUnit(viewport);
}

Rect Camera::ViewRect(const Viewport& viewport) const {
  Vec2 low = ScreenToWorld({0, 0}, viewport);
  Vec2 high = ScreenToWorld({Viewport::kReferenceWidth, viewport.ReferenceHeight()}, viewport);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Camera* Camera::Main(const Engine& engine) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  engine.VisitActive([&](Object& object) {
    if (auto* camera = object.Get<Camera>(); camera && camera->Enabled()) {
      if (!first) first = camera;
      if (object.Tag() == "MainCamera") tagged = camera;
    }
    // The search ends at the first enabled camera tagged MainCamera; failing that, the first
    // enabled one serves, or null.
    return !tagged;
  });
  return tagged ? tagged : first;
}

}  // namespace engine
