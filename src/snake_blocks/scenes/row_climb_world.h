#pragma once

namespace engine {
class Object;
class Scene;
class Image;
}  // namespace engine

namespace snake_blocks {

class Slither;
class Spawner;
class LeadingSnake;

// What every row-climb scene holds: the camera with its side limits, the course and its spawner under the
// leader, the difficulty, the bursts, the power pick-ups, the themed ground and the player's snake; in a
// race also the computer's snake and the finish line.
struct RowClimbSpec {
  bool race = false;    // with the computer's snake
  bool finish = false;  // a distance race: with the finish line
  bool single = false;  // the single variant: a death ends the run
  int tailSize = 8;     // segments at the start
};

struct RowClimbWorld {
  engine::Object& camera;
  engine::Object& canvas;  // the heads-up display's canvas, tagged "MainCanvas"
  Slither& player;
  Slither* computer = nullptr;
  Spawner& spawner;
  LeadingSnake& leader;
};

RowClimbWorld BuildRowClimbWorld(engine::Scene& scene, const RowClimbSpec& spec);

// The four power icons down the left side, and the ring that fills while the player's snake waits to come
// back.
void BuildPowerIcons(engine::Object& canvas);
engine::Image& BuildRespawnRing(engine::Object& canvas);

}  // namespace snake_blocks
