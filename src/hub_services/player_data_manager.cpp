/*
 * Finds or makes one record holder per engine and moves its record between memory and that
 * engine's preferences. Load and Save each bind those preferences through a scoped
 * ProtectedPrefs::Using, because LoadRecord and SaveRecord reach the store through that binding.
 */
#include "hub_services/player_data_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "hub_services/protected_prefs.h"

namespace hub_services {

std::map<std::uint64_t, engine::Ref<PlayerDataManager>>& PlayerDataManager::Slots() {
  static std::map<std::uint64_t, engine::Ref<PlayerDataManager>> instances;
  return instances;
}

PlayerDataManager* PlayerDataManager::Instance(const engine::Engine& engine) {
  auto found = Slots().find(engine.Serial());
  return found == Slots().end() ? nullptr : found->second.Get();
}

PlayerDataManager& PlayerDataManager::inter(engine::Engine& engine) {
  if (PlayerDataManager* existing = Instance(engine)) return *existing;
  std::erase_if(Slots(), [](const auto& entry) { return !entry.second; });  // those of engines gone
  engine::Object& object = engine.CreateObject("PlayerDataManager");
  auto& manager = object.Add<PlayerDataManager>();
  engine.KeepAcrossLoads(object);
  Slots()[engine.Serial()] = engine::Ref<PlayerDataManager>(manager);
  manager.Load();
  return manager;
}

void PlayerDataManager::Load() {
  ProtectedPrefs::Using own(GetEngine().GetServices().preferences);
  LoadRecord(fields);
}

void PlayerDataManager::Save() {
  ProtectedPrefs::Using own(GetEngine().GetServices().preferences);
  // Clamps the live fields, so callers see the limited values too.
  KeepInRange(fields);
  SaveRecord(fields);
}

int PlayerDataManager::SFX() {
  // The reload replaces the whole record, so changes made through fields and not yet saved are
  // lost here.
  Load();
  return fields.SFX;
}

void PlayerDataManager::SetSFX(int value) {
  fields.SFX = value;
  Save();
}

int PlayerDataManager::Music() {
  Load();
  return fields.Music;
}

void PlayerDataManager::SetMusic(int value) {
  fields.Music = value;
  Save();
}

// currentValue must refer to a member of fields for Save to write it. With 0 held, -5 clamps to 0
// and nothing is saved.
void PlayerDataManager::SetValidate(int& currentValue, int newValue) {
  int clamped = std::max(newValue, 0);
  if (currentValue == clamped) return;
  currentValue = clamped;
  Save();
}

}  // namespace hub_services
