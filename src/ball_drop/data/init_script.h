#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace ball_drop {

// The game's one-time start-up: the salt, the tables, the effect switch and the profile.
class InitScript {
 public:
  static constexpr int version = 2;  // the profile's version
  static bool isLoginGameCenter;
  static bool alreadyInited;
  static std::string leaderboard;  // the games service's id of the game's leaderboard, a setting
  // Runs once for each run of the application (each engine): later calls in the same one return at once.
  static void InitAll(engine::Engine& engine);
  // The salt setting "iemi" of the settings file.
  static std::string SaltSetting(engine::Engine& engine);
  // The game's setting of that name in the settings file, or empty.
  static std::string Setting(engine::Engine& engine, const char* name);
};

// Small helpers of the game's screens.
struct utils {
  // The folder the game writes its files to: the data folder, followed by abPath or "/CacheData".
  static std::string GetWritablePath(const std::string& dataFolder, const std::string& abPath);
  // 20 on screens of aspect 1:2 or taller, else 0: the top inset, interface units.
  static float OffsetIphoneX(float screenWidth, float screenHeight);
};

}  // namespace ball_drop
