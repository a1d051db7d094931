#include "hub_services/player_data_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace hub_services {

engine::Ref<PlayerDataManager>& PlayerDataManager::Slot() {
  static engine::Ref<PlayerDataManager> instance;
  return instance;
}

PlayerDataManager* PlayerDataManager::Instance() {
  return Slot().Get();
}

PlayerDataManager& PlayerDataManager::inter(engine::Engine& engine) {
  if (PlayerDataManager* existing = Slot().Get()) return *existing;
  engine::Object& object = engine.CreateObject("PlayerDataManager");
  auto& manager = object.Add<PlayerDataManager>();
  engine.KeepAcrossLoads(object);
  Slot() = engine::Ref<PlayerDataManager>(manager);
  manager.Load();
  return manager;
}

void PlayerDataManager::Load() {
  LoadRecord(fields);
}

void PlayerDataManager::Save() {
  KeepInRange(fields);
  SaveRecord(fields);
}

int PlayerDataManager::SFX() {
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

void PlayerDataManager::SetValidate(int& currentValue, int newValue) {
  int clamped = std::max(newValue, 0);
  if (currentValue == clamped) return;
  currentValue = clamped;
  Save();
}

}  // namespace hub_services
