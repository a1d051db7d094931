/*
 * Brings the game's data up once per engine: InitAll binds the preference store with its salt,
 * loads the skin and language tables, then resets the profile and reads it back. Setting is the
 * one reader of the "ballDrop" object in settings.json, and both the salt and the leaderboard id
 * come through it. The two helpers at the end share no state with the start-up.
 */
#include "ball_drop/data/init_script.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/storage.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/field/random_state.h"
#include "ball_drop/screens/audio_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "platform/log.h"

namespace ball_drop {
namespace {

// The engine the start-up last ran for, by its serial: a test makes many in one process, and a later
// one's store may sit where an earlier one's was, so its address cannot tell them apart.
std::uint64_t& InitedFor() {
  static std::uint64_t serial = 0;
  return serial;
}

}  // namespace

bool InitScript::isLoginGameCenter = false;
bool InitScript::alreadyInited = false;
std::string InitScript::leaderboard;

// Parsing is told not to throw, so malformed JSON gives a value that fails is_object(). A missing
// file, section or name and a value that is no string all end in the same empty result.
std::string InitScript::Setting(engine::Engine& engine, const char* name) {
  std::string text = engine.GetResources().ReadText("settings.json").value_or("{}");
  auto settings = nlohmann::json::parse(text, nullptr, false);
  if (settings.is_object()) {
    auto drop = settings.find("ballDrop");
    if (drop != settings.end() && drop->is_object()) {
      auto value = drop->find(name);
      if (value != drop->end() && value->is_string()) return value->get<std::string>();
    }
  }
  return "";
}

std::string InitScript::SaltSetting(engine::Engine& engine) {
  std::string salt = Setting(engine, "iemi");
  if (salt.empty())
    platform::LogWarning("ballDrop.iemi is missing from settings.json: the game's entries will not read back");
  return salt;
}

void InitScript::InitAll(engine::Engine& engine) {
  if (alreadyInited && InitedFor() == engine.Serial()) return;
  alreadyInited = true;
  InitedFor() = engine.Serial();
  platform::PreferenceStore* store = engine.GetServices().preferences;
  engine.SetFrameCap(60);
  UpdateRandomState(engine, -1);
  // With no store Storage is not bound here; an unbound Storage answers reads with the default and
  // drops writes.
  if (store) Storage::Init(*store, SaltSetting(engine));
  DotSkins::Init(engine.GetResources());
  Localization::Init(engine.GetResources());
  AudioSystem::Init();
  GameUser::Reset();
  GameUser::ReadFromLocal();
  isLoginGameCenter = false;
  leaderboard = Setting(engine, "leaderboard");
}

std::string utils::GetWritablePath(const std::string& dataFolder, const std::string& abPath) {
  return dataFolder + (abPath.empty() ? "/CacheData" : abPath);
}

// Taller screens have the smaller ratio: 1125 by 2436 is about 0.46 and gets 20, 1080 by 1920 is
// 0.5625 and gets 0.
float utils::OffsetIphoneX(float screenWidth, float screenHeight) {
  return screenHeight > 0 && screenWidth / screenHeight <= 0.5f ? 20.0f : 0.0f;
}

}  // namespace ball_drop
