#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "hub_services/player_record.h"

namespace engine {
class Engine;
}

namespace hub_services {

// Reading a property gives the field; writing it stores the value and saves the whole record.
#define PENTACADE_RECORD_PROPERTY(Type, Name) \
  Type Name() const {                         \
    return fields.Name;                       \
  }                                           \
  void Set##Name(Type value) {                \
    fields.Name = std::move(value);           \
    Save();                                   \
  }

// The one player record that every game and hub panel shares: coins, diamonds, rank and its progress,
// the sound switches, best scores, the daily missions, quest counters and power-ups. It lives on a
// persistent object "PlayerDataManager" and is stored in the preference store, mostly protected.
class PlayerDataManager : public engine::Component {
 public:
  // The engine's single instance; when there is none, makes the object, keeps it across loads and loads
  // it, so that a write can never replace the stored record with the defaults. Each engine has its own:
  // an application alive beside another keeps to its own record and store.
  static PlayerDataManager& inter(engine::Engine& engine);
  // The engine's instance, or null when there is none (its object was destroyed, or none was made yet).
  static PlayerDataManager* Instance(const engine::Engine& engine);

  // Replaces every field from storage, initialising the protected store first if needed.
  void Load();
  // Writes every field, the values kept in range; only entries whose value changed reach the disk at the
  // next commit.
  void Save();

  // Reading the switches reloads the record first, so they always show what is stored.
  int SFX();
  void SetSFX(int value);
  int Music();
  void SetMusic(int value);
  PENTACADE_RECORD_PROPERTY(int, Rate)
  PENTACADE_RECORD_PROPERTY(int, Ratecounter)
  PENTACADE_RECORD_PROPERTY(int, DmFirsttime)
  PENTACADE_RECORD_PROPERTY(std::string, Playdate)
  PENTACADE_RECORD_PROPERTY(int, Daychange)
  PENTACADE_RECORD_PROPERTY(int, Totalgold)
  PENTACADE_RECORD_PROPERTY(int, Totaldiamond)
  PENTACADE_RECORD_PROPERTY(int, Diamond)
  PENTACADE_RECORD_PROPERTY(int, Playtime)
  PENTACADE_RECORD_PROPERTY(int, Rank)
  PENTACADE_RECORD_PROPERTY(int, Bestscore)
  PENTACADE_RECORD_PROPERTY(int, Colorcount)
  PENTACADE_RECORD_PROPERTY(int, DmScoreClm)
  PENTACADE_RECORD_PROPERTY(int, DmLengthClm)
  PENTACADE_RECORD_PROPERTY(int, DmPlaytimeClm)
  PENTACADE_RECORD_PROPERTY(int, DmScoreChk)
  PENTACADE_RECORD_PROPERTY(int, DmLengthChk)
  PENTACADE_RECORD_PROPERTY(int, DmPlaytimeChk)
  PENTACADE_RECORD_PROPERTY(int, DmScore)
  PENTACADE_RECORD_PROPERTY(int, DmLength)
  PENTACADE_RECORD_PROPERTY(int, DmPlaytime)
  PENTACADE_RECORD_PROPERTY(int, DmPlaytimecounter)
  PENTACADE_RECORD_PROPERTY(int, ChallengeHitBox)
  PENTACADE_RECORD_PROPERTY(int, ChallengeHitBox21)
  PENTACADE_RECORD_PROPERTY(int, ChallengeHitBox31)
  PENTACADE_RECORD_PROPERTY(int, Task11)
  PENTACADE_RECORD_PROPERTY(int, Task21)
  PENTACADE_RECORD_PROPERTY(int, DestoyBoxNo)
  PENTACADE_RECORD_PROPERTY(int, Dpower)
  PENTACADE_RECORD_PROPERTY(int, MagnetPower)
  PENTACADE_RECORD_PROPERTY(int, XSpeedPower)
  PENTACADE_RECORD_PROPERTY(int, XScorePower)
  PENTACADE_RECORD_PROPERTY(int, DPowerCount)
  PENTACADE_RECORD_PROPERTY(int, MagnetPowerCount)
  PENTACADE_RECORD_PROPERTY(int, XSpeedPowerCount)
  PENTACADE_RECORD_PROPERTY(int, XScorePowerCount)
  PENTACADE_RECORD_PROPERTY(int, MissionMagneticPowerNo)
  PENTACADE_RECORD_PROPERTY(int, MissionBombPowerNo)
  PENTACADE_RECORD_PROPERTY(int, MissionSpeedPowerNo)
  PENTACADE_RECORD_PROPERTY(int, MissionScorePowerNo)
  PENTACADE_RECORD_PROPERTY(int, TotalScore)
  PENTACADE_RECORD_PROPERTY(int, SnakeLength)
  PENTACADE_RECORD_PROPERTY(int, DPowerNo)
  PENTACADE_RECORD_PROPERTY(int, MagnetPowerNo)
  PENTACADE_RECORD_PROPERTY(int, XScorePowerNo)
  PENTACADE_RECORD_PROPERTY(int, XSpeedPowerNo)
  PENTACADE_RECORD_PROPERTY(float, Ranking)
  PENTACADE_RECORD_PROPERTY(int, ButtonClaimClick)
  PENTACADE_RECORD_PROPERTY(int, Ballsscore)
  PENTACADE_RECORD_PROPERTY(int, Ballshighscore)

  // Stores max(newValue, 0) into currentValue and saves when that changed it.
  void SetValidate(int& currentValue, int newValue);
  // Called by the result screens after a rank-up; there is nothing to check.
  void CheckAchievement() {}

  // The fields themselves, for a caller that changes several and then calls Save once.
  PlayerRecord fields;

 private:
  // The live instance of each engine, by the engine's serial.
  static std::map<std::uint64_t, engine::Ref<PlayerDataManager>>& Slots();
};

#undef PENTACADE_RECORD_PROPERTY

}  // namespace hub_services
