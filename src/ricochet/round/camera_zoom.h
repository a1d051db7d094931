#pragma once
#include "engine/animation/ease.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Ricochet {

// Tweens the camera's orthographic half-height to size (world units) over seconds of game time; a later zoom or
// size replaces a running one, so an early long zoom never outlives a later one.
void ZoomCamera(engine::Camera& camera, float size, float seconds, engine::Ease ease);
// Sets the half-height at once, ending any running zoom.
void SetCameraSize(engine::Camera& camera, float size);
// The camera tagged "MainCamera", or null.
engine::Camera* MainCamera(engine::Engine& engine);

}  // namespace Ricochet
