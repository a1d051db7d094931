/*
 * Moves the player record between memory and its stored entries by walking one table, kFields,
 * that ties each member to an entry name, a storage kind and an integer default. Loading, saving
 * and the clamping of integers all loop over it, so a member without a row is neither loaded nor
 * saved. LoadField and SaveField choose the access by the member pointer's type. Plain integers go
 * straight to the store that ProtectedPrefs has bound and the rest go through ProtectedPrefs, so a
 * caller binds the store first, as PlayerDataManager does.
 */
#include "hub_services/player_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "hub_services/protected_prefs.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

using R = PlayerRecord;
constexpr RecordStorage kPlain = RecordStorage::Plain;
constexpr RecordStorage kProtected = RecordStorage::Protected;

// The entry name is the key a saved value is found by, so renaming one makes existing values read
// as their default. A row without a last value defaults to 0, and the two that give 1 match the
// initialisers in PlayerRecord. The storage kind is consulted for integers only; the float and the
// string take the protected path whatever their row says.
const RecordField kFields[] = {
    {"SFX", "NEW_SFX", kPlain, &R::SFX, 1},
    {"Music", "NEW_MUSIC", kPlain, &R::Music, 1},
    {"Rate", "NEW_Rateus", kProtected, &R::Rate},
    {"Ratecounter", "NEW_Ratecounter", kProtected, &R::Ratecounter},
    {"DmFirsttime", "NEW_DM_FirstTime", kProtected, &R::DmFirsttime},
    {"Playdate", "NEW_PlayDate", kProtected, &R::Playdate},
    {"Daychange", "NEW_DayChange", kProtected, &R::Daychange},
    {"Totalgold", "NEW_TotalGold", kPlain, &R::Totalgold},
    {"Totaldiamond", "NEW_TotalDiamond", kProtected, &R::Totaldiamond},
    {"Diamond", "NEW_Diamond", kProtected, &R::Diamond},
    {"Playtime", "NEW_playtime", kProtected, &R::Playtime},
    {"Rank", "NEW_rank", kProtected, &R::Rank},
    {"Bestscore", "NEW_BESTSCORE_NEW", kProtected, &R::Bestscore},
    {"Colorcount", "NEW_ColorCount", kProtected, &R::Colorcount},
    {"DmScoreClm", "NEW_DM_Score_clm", kProtected, &R::DmScoreClm},
    {"DmLengthClm", "NEW_DM_Length_clm", kProtected, &R::DmLengthClm},
    {"DmPlaytimeClm", "NEW_DM_Playtime_clm", kProtected, &R::DmPlaytimeClm},
    {"DmScoreChk", "NEW_DM_Score_chk", kProtected, &R::DmScoreChk},
    {"DmLengthChk", "NEW_DM_Length_chk", kProtected, &R::DmLengthChk},
    {"DmPlaytimeChk", "NEW_DM_Playtime_chk", kProtected, &R::DmPlaytimeChk},
    {"DmScore", "NEW_DM_Score", kProtected, &R::DmScore},
    {"DmLength", "NEW_DM_Length", kProtected, &R::DmLength},
    {"DmPlaytime", "NEW_DM_Playtime", kProtected, &R::DmPlaytime},
    {"DmPlaytimecounter", "NEW_DM_Playtime_Count", kProtected, &R::DmPlaytimecounter},
    {"ChallengeHitBox", "NEW_ChallengeHitBox", kProtected, &R::ChallengeHitBox},
    {"ChallengeHitBox21", "NEW_ChallengeHitBox21", kProtected, &R::ChallengeHitBox21},
    {"ChallengeHitBox31", "NEW_ChallengeHitBox31", kProtected, &R::ChallengeHitBox31},
    {"Task11", "NEW_Task11", kProtected, &R::Task11},
    {"Task21", "NEW_Task21", kProtected, &R::Task21},
    {"DestoyBoxNo", "NEW_DestoyBoxNo", kProtected, &R::DestoyBoxNo},
    {"Dpower", "NEW_Dpower", kProtected, &R::Dpower},
    {"MagnetPower", "NEW_MagnetPower", kProtected, &R::MagnetPower},
    {"XSpeedPower", "NEW_2xSpeedPower", kProtected, &R::XSpeedPower},
    {"XScorePower", "NEW_2xScorePower", kProtected, &R::XScorePower},
    {"DPowerCount", "NEW_DPowerCount", kProtected, &R::DPowerCount},
    {"MagnetPowerCount", "NEW_MagnetPowerCount", kProtected, &R::MagnetPowerCount},
    {"XSpeedPowerCount", "NEW_2xSpeedPowerCount", kProtected, &R::XSpeedPowerCount},
    {"XScorePowerCount", "NEW_2xScorePowerCount", kProtected, &R::XScorePowerCount},
    {"MissionMagneticPowerNo", "NEW_MissionMagneticPowerNo", kProtected, &R::MissionMagneticPowerNo},
    {"MissionBombPowerNo", "NEW_MissionBombPowerNo", kProtected, &R::MissionBombPowerNo},
    {"MissionSpeedPowerNo", "NEW_MissionSpeedPowerNo", kProtected, &R::MissionSpeedPowerNo},
    {"MissionScorePowerNo", "NEW_MissionScorePowerNo", kProtected, &R::MissionScorePowerNo},
    {"TotalScore", "NEW_TotalScore", kProtected, &R::TotalScore},
    {"SnakeLength", "NEW_SnakeLength", kProtected, &R::SnakeLength},
    {"DPowerNo", "NEW_DPowerNo", kProtected, &R::DPowerNo},
    {"MagnetPowerNo", "NEW_MagnetPowerNo", kProtected, &R::MagnetPowerNo},
    {"XScorePowerNo", "NEW_2xScorePowerNo", kProtected, &R::XScorePowerNo},
    {"XSpeedPowerNo", "NEW_2xSpeedPowerNo", kProtected, &R::XSpeedPowerNo},
    {"Ranking", "NEW_ranking", kProtected, &R::Ranking},
    {"ButtonClaimClick", "NEW_ButtonClaimClick", kProtected, &R::ButtonClaimClick},
    {"Ballsscore", "BALLS_SCORE", kProtected, &R::Ballsscore},
    {"Ballshighscore", "BALLS_HIGHSCORE", kProtected, &R::Ballshighscore},
};

// A plain integer entry that does not fit a 32-bit field is as unreadable as a garbled one.
int ReadPlain(const RecordField& field) {
  platform::PreferenceStore* store = ProtectedPrefs::BoundStore();
  // With no store bound, the default stands in. The value is held in 64 bits so that its range can
  // be tested before narrowing: 3,000,000,000 exceeds the 32-bit maximum of 2,147,483,647 and
  // yields the fallback, not a wrapped number.
  std::int64_t value = store ? store->GetInt(field.entry, field.fallback) : field.fallback;
  bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : field.fallback;
}

// std::get_if gives null unless the variant holds that pointer type, so after int and float have
// been tried only the string member is left, and std::get cannot throw.
void LoadField(PlayerRecord& record, const RecordField& field) {
  if (auto* integer = std::get_if<int R::*>(&field.member)) {
    record.*(*integer) =
        field.storage == kPlain ? ReadPlain(field) : ProtectedPrefs::GetInt(field.entry, field.fallback);
  } else if (auto* real = std::get_if<float R::*>(&field.member)) {
    // The row's fallback is an integer default and is not used here; a float starts from 0.
    record.*(*real) = ProtectedPrefs::GetFloat(field.entry, 0);
  } else {
    record.*std::get<std::string R::*>(field.member) = ProtectedPrefs::GetString(field.entry);
  }
}

void SaveField(const PlayerRecord& record, const RecordField& field) {
  if (auto* integer = std::get_if<int R::*>(&field.member)) {
    if (field.storage == kProtected) {
      ProtectedPrefs::SetInt(field.entry, record.*(*integer));
    } else if (platform::PreferenceStore* store = ProtectedPrefs::BoundStore()) {
      // When no store is bound, a plain field is skipped.
      store->SetInt(field.entry, record.*(*integer));
    }
  } else if (auto* real = std::get_if<float R::*>(&field.member)) {
    ProtectedPrefs::SetFloat(field.entry, record.*(*real));
  } else {
    ProtectedPrefs::SetString(field.entry, record.*std::get<std::string R::*>(field.member));
  }
}

}  // namespace

std::span<const RecordField> RecordFields() {
  return kFields;
}

RecordValue ValueOf(const PlayerRecord& record, const RecordField& field) {
  // The explicit return type is needed because std::visit requires the same result type for int,
  // float and string members.
  return std::visit([&](auto member) -> RecordValue { return record.*member; }, field.member);
}

void KeepInRange(PlayerRecord& record) {
  for (const RecordField& field : kFields)
    if (auto* integer = std::get_if<int R::*>(&field.member))
      record.*(*integer) = std::clamp(record.*(*integer), -kMaxBalance, kMaxBalance);
  // Progress past every rank would keep a result screen ranking up for good.
  record.Ranking = std::clamp(record.Ranking, -static_cast<float>(kMaxBalance), static_cast<float>(kMaxBalance));
  // The loop above lets these two go negative, so they are clamped again with a floor of 0: a
  // balance of -50 passes the loop and becomes 0 here, while 1,500,000,000 was already cut to
  // 999,999,999.
  record.Totalgold = std::clamp(record.Totalgold, 0, kMaxBalance);
  record.Totaldiamond = std::clamp(record.Totaldiamond, 0, kMaxBalance);
}

void LoadRecord(PlayerRecord& record) {
  if (!ProtectedPrefs::isInitialized()) ProtectedPrefs::Init();
  for (const RecordField& field : kFields)
    LoadField(record, field);
  // This limits the values in memory only; an out-of-range entry stays in the store until the next
  // save.
  KeepInRange(record);
}

// Writes the values as they are, without clamping, since the record is const;
// PlayerDataManager::Save calls KeepInRange beforehand. It does not call Init either:
// PlayerDataManager::inter loads the record before handing out a new manager.
void SaveRecord(const PlayerRecord& record) {
  for (const RecordField& field : kFields)
    SaveField(record, field);
}

}  // namespace hub_services
