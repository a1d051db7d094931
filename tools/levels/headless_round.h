#pragma once
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "level_bot.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Ricochet {
class BrickPlayBoard;
}

namespace Ricochet::LevelBot {

// An engine with no host, the shipped tables, the round's templates, one camera at the round's size and one
// board: the round as the game runs it, less the screens.
class HeadlessRound {
 public:
  explicit HeadlessRound(const std::string& assets);
  ~HeadlessRound();
  HeadlessRound(const HeadlessRound&) = delete;
  HeadlessRound& operator=(const HeadlessRound&) = delete;

  // Prepares a stage from its text with the random source seeded, and opens it as the play screen does.
  void Prepare(const std::string& text, std::uint32_t seed);
  // Plays a prepared stage to its result with the bot, then clears the board.
  Outcome Run(const std::string& text, const Style& style);
  void Frames(int count, double seconds = 1.0 / 60);
  BrickPlayBoard& Board() { return *m_board; }
  engine::Engine& Engine() { return *m_engine; }
  int Errors() const { return m_engine->CaughtErrors(); }

 private:
  std::unique_ptr<platform::PreferenceStore> m_store = platform::MakeMemoryPreferences();
  platform::ManualClock m_clock;
  engine::Random m_random{7};
  engine::Services m_services;
  std::unique_ptr<engine::Engine> m_engine;
  BrickPlayBoard* m_board = nullptr;
  std::shared_ptr<const LevelData> m_asset;
  std::shared_ptr<Level> m_level;
};

}  // namespace Ricochet::LevelBot
