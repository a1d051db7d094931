#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ricochet/data/level.h"
#include "ricochet/data/level_data.h"

namespace Ricochet {
class BrickPlayBoard;
}

namespace Ricochet::LevelBot {

using Level = Marmote::MereJoy::Tessel::Level;
using LevelData = Marmote::MereJoy::Tessel::LevelData;

// How the bot picks its angles: at the lowest brick, with a jitter that its seed draws.
struct Style {
  std::uint32_t seed = 1;
  float jitter = 12;  // degrees either side of the aim
};

// The style of the bot's run-th run (from 0) on a stage: its own seed and one of four jitters.
inline Style StyleOf(std::int32_t stage, std::int32_t run) {
  return {.seed = static_cast<std::uint32_t>(stage * 100 + run + 1),
          .jitter = 4.0f + 3.0f * static_cast<float>(run % 4)};
}

// One round as the bot played it, from the first aim to the result.
struct Outcome {
  bool cleared = false;
  bool decided = false;  // false when the round ran out of time or volleys
  std::int32_t score = 0;
  std::int32_t volleys = 0;
  std::int32_t ballsAtEnd = 0;
  std::vector<float> angles;
};

// Feeds the board the stage mode's rows: the level's own, and on a boss stage more of them, appended
// from the asset, for as long as the boss lives.
std::function<std::shared_ptr<Level::Row>(std::int32_t)> StageRows(BrickPlayBoard& board,
                                                                   std::shared_ptr<const LevelData> asset,
                                                                   std::shared_ptr<Level> level);

// Plays a prepared board from its first aim to the result, one volley at a time, running frames through
// the callback. With angles given it replays them instead of choosing.
Outcome Play(BrickPlayBoard& board, const std::function<void(int)>& frames, const Style& style,
             const std::vector<float>& replay = {});

// The angle the bot would fire at now: towards the lowest destroyable, the boss counted, jittered.
float ChooseAngle(const BrickPlayBoard& board, float jitter, std::uint32_t& state);

}  // namespace Ricochet::LevelBot
