/*
 * Maps a play mode to its level count and folder, and turns a mode and a level number into a
 * parsed level. The lookups and LoadLevel all go through GetInfo, so a mode it does not know ends
 * in 0, false or null instead of an error. The level loaded last is held in m_latestData and
 * shared with the caller. The coin reward is a separate path, started through the function held in
 * m_showRewarded.
 */
#include "ricochet/data/level_manager.h"

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "framework/core/fault.h"
#include "framework/core/log.h"
#include "hub_services/player_data_manager.h"
#include "ricochet/data/event_messenger.h"

namespace Ricochet {

void LevelManager::Initialize(std::function<void(bool)> /*done*/) {}

const LevelManager::LevelInfo* LevelManager::GetInfo(LevelData::Mode mode) const {
  switch (mode) {
    case LevelData::Mode::Stage:
      return &m_stageInfo;
    case LevelData::Mode::Classic:
      return &m_classicInfo;
    case LevelData::Mode::Ball100:
      return &m_100Info;
    default:
      return nullptr;
  }
}

std::int32_t LevelManager::GetMaxLevel(LevelData::Mode mode) const {
  const LevelInfo* info = GetInfo(mode);
  return info ? info->m_maxLevel : 0;
}

bool LevelManager::IsAvailableLevel(LevelData::Mode mode, std::int32_t level) const {
  const LevelInfo* info = GetInfo(mode);
  return info && level <= info->m_maxLevel;
}

std::string LevelManager::PathOf(const LevelInfo& info, std::int32_t level) const {
  return m_levelRoot + "/" + info.m_srcLocation + "/" + LevelData::MakeFileName(level) + ".txt";
}

std::shared_ptr<const LevelManager::LevelData> LevelManager::LoadLevel(LevelData::Mode mode, std::int32_t level) {
  QIB::Log::Trace("Load level - mode: " + QIB::Table::EnumName(mode) + ", level: " + std::to_string(level));
  const LevelInfo* info = GetInfo(mode);
  if (!info) return nullptr;
  std::string path = PathOf(*info, level);
  // Whoever plays the last asset keeps its own hold on it.
  m_latestData.reset();
  engine::Resources& resources = GetEngine().GetResources();
  if (!resources.Exists(path)) return nullptr;
  auto text = resources.ReadText(path);
  if (!text) return nullptr;
  try {
    // Parse throws before the assignment happens, so after a faulty file m_latestData is still
    // null from the reset above. Only LevelFileError becomes a null result; other exceptions reach
    // the caller.
    m_latestData = std::make_shared<const LevelData>(LevelData::Parse(*text, path));
  } catch (const Marmote::MereJoy::Tessel::LevelFileError& error) {
    QIB::ReportContentFault(error.what());
    return nullptr;
  }
  return m_latestData;
}

void LevelManager::addcoin() {
  if (!m_showRewarded) return;
  // The reward callback may run after this call has returned, so it captures the engine and not
  // this manager. With no m_showRewarded set, nothing is shown or paid.
  engine::Engine* engine = &GetEngine();
  m_showRewarded([engine] {
    if (engine::Object* panel = engine->Find("CoinNotEnough"); panel && panel->ChildCount() > 0)
      panel->Child(0).SetActive(false);
    // The reward is paid whether or not the panel is still there to hide.
    if (auto* shared = hub_services::PlayerDataManager::Instance(*engine))
      shared->SetTotalgold(shared->Totalgold() + 1000);
    EventMessenger::Broadcast(Message::UpdateAssets);
  });
}

}  // namespace Ricochet
