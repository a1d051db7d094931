#pragma once

namespace engine {
class Scene;
}

namespace snake_blocks {

struct RaceSpec {
  bool timeBased = false;   // for the lead when the clock runs out, not to the finish line
  bool tournament = false;  // up to three rounds
};

// A race against the computer's snake on the row-climb field: "DistanceRace", "TimeRace" or "Tournament".
void BuildRaceScene(engine::Scene& scene, const RaceSpec& spec);

}  // namespace snake_blocks
