#pragma once
#include "ball_shooter/scene/field_layout.h"

namespace engine {
class Scene;
}

namespace ball_shooter {

// The scene's name in the list of scenes; it sits at build index 3.
inline constexpr const char* kSceneName = "BallShooter";

// Builds the whole game: camera, field, walls, launcher, the flow's components and the overlays.
void BuildBallShooterScene(engine::Scene& scene, const FieldLayout& layout = {});

// The field alone, without overlays: what the rule tests and the benchmark play on.
void BuildField(engine::Scene& scene, const FieldLayout& layout = {});

}  // namespace ball_shooter
