/*
 * Chooses the race level from the races won and keeps each world's progress in the preferences. A
 * mode button stores the scene name, then a level button draws the level, dresses the opponent and
 * loads that scene. The stored number is the highest level won, under the same "Level" key that
 * MapManager reads.
 */
#include "snake_blocks/menu/level_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/menu/map_manager.h"
#include "snake_blocks/menu/select_snake.h"
#include "snake_blocks/race/players.h"

namespace snake_blocks {

int LevelManager::CurruntLevel = 1;
int LevelManager::total = 10;
std::string LoadMultiplayer::level;

namespace {
std::string WorldKey() {
  return "Level" + std::to_string(MapManager::index);
}
}  // namespace

int LevelManager::DrawRaceLevel(engine::Engine& engine, int wins) {
  if (wins < 6) return DrawInt(engine.GetRandom(), 1, 2);
  if (wins < 8) return DrawInt(engine.GetRandom(), 3, 6);
  return DrawInt(engine.GetRandom(), 7, 11);
}

void LevelManager::LoadLevel() {
  engine::Engine& engine = GetEngine();
  hub_services::ClickSound();
  int wins = static_cast<int>(engine.Preferences().GetInt("count", 0));
  CurruntLevel = DrawRaceLevel(engine, wins);
  platform::LogDebug("current level is:" + std::to_string(CurruntLevel));
  // Level 11 can be drawn but looks stop at 10, so it uses the look of snake 10.
  int dressed = std::clamp(CurruntLevel, 1, 10);
  for (SelectSnake* item : SelectSnake::Items(engine))
    item->SetApponunt(dressed);
  Players::round = 0;
  engine.LoadScene(LoadMultiplayer::level.empty() ? std::string("DistanceRace") : LoadMultiplayer::level);
}

void LevelManager::Upgrade(engine::Engine& engine) {
  platform::PreferenceStore& prefs = engine.Preferences();
  std::int64_t count = prefs.GetInt("count", 0) + 1;
  prefs.SetInt("count", count);
  platform::LogDebug("here level is upgrade" + std::to_string(count));
  // Progress only rises. With 3 stored, 4 is reachable: winning level 6 stores 6, while winning
  // level 2 changes nothing.
  if (CurruntLevel >= reachableLevel(engine)) setReachable(engine, CurruntLevel + 1);
}

int LevelManager::reachableLevel(engine::Engine& engine) {
  return static_cast<int>(engine.Preferences().GetInt(WorldKey(), 0)) + 1;
}

void LevelManager::setReachable(engine::Engine& engine, int level) {
  engine.Preferences().SetInt(WorldKey(), level - 1);
}

bool LevelManager::GetState() const {
  return reachableLevel(GetEngine()) >= label;
}

// Only remembers the scene; LevelManager::LoadLevel opens it later.
void LoadMultiplayer::Load() {
  Players::round = 0;
  level = scene;
  hub_services::ClickSound();
}

}  // namespace snake_blocks
