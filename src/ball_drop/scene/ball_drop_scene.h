#pragma once
#include <functional>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace ball_drop {

// How the game meets the screen it plays over: told when it is shown and when it has been left.
struct BallDropSeam {
  std::function<void()> onShown;
  std::function<void()> onLeft;
};

// Builds the game into scene, hidden: its field, its canvas of screens, its effects and its start-up. Showing
// the returned object starts the game on its start menu; each way home hides it.
engine::Object& BuildBallDrop(engine::Scene& scene, BallDropSeam seam);

}  // namespace ball_drop
