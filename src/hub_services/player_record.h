#pragma once
#include <span>
#include <string>
#include <variant>

namespace hub_services {

// The fields of the shared player record, named as its properties; see PlayerDataManager.
struct PlayerRecord {
  int SFX = 1;
  int Music = 1;
  int Rate = 0;
  int Ratecounter = 0;
  int DmFirsttime = 0;
  std::string Playdate;
  int Daychange = 0;
  int Totalgold = 0;
  int Totaldiamond = 0;
  int Diamond = 0;
  int Playtime = 0;
  int Rank = 0;
  int Bestscore = 0;
  int Colorcount = 0;
  int DmScoreClm = 0;
  int DmLengthClm = 0;
  int DmPlaytimeClm = 0;
  int DmScoreChk = 0;
  int DmLengthChk = 0;
  int DmPlaytimeChk = 0;
  int DmScore = 0;
  int DmLength = 0;
  int DmPlaytime = 0;
  int DmPlaytimecounter = 0;
  int ChallengeHitBox = 0;
  int ChallengeHitBox21 = 0;
  int ChallengeHitBox31 = 0;
  int Task11 = 0;
  int Task21 = 0;
  int DestoyBoxNo = 0;
  int Dpower = 0;
  int MagnetPower = 0;
  int XSpeedPower = 0;
  int XScorePower = 0;
  int DPowerCount = 0;
  int MagnetPowerCount = 0;
  int XSpeedPowerCount = 0;
  int XScorePowerCount = 0;
  int MissionMagneticPowerNo = 0;
  int MissionBombPowerNo = 0;
  int MissionSpeedPowerNo = 0;
  int MissionScorePowerNo = 0;
  int TotalScore = 0;
  int SnakeLength = 0;
  int DPowerNo = 0;
  int MagnetPowerNo = 0;
  int XScorePowerNo = 0;
  int XSpeedPowerNo = 0;
  float Ranking = 0;
  int ButtonClaimClick = 0;
  int Ballsscore = 0;
  int Ballshighscore = 0;
};

// Where a field is kept: a plain integer of the store, or a protected entry.
enum class RecordStorage { Plain, Protected };

// One persisted field: its property name, its entry, how it is stored, its default and the member.
struct RecordField {
  const char* property;
  const char* entry;
  RecordStorage storage;
  std::variant<int PlayerRecord::*, float PlayerRecord::*, std::string PlayerRecord::*> member;
  int fallback = 0;  // the default of an integer field
};

// Every persisted field, in the order they are loaded and saved.
std::span<const RecordField> RecordFields();

// A field's value, as the testing driver reports the record.
using RecordValue = std::variant<int, float, std::string>;
RecordValue ValueOf(const PlayerRecord& record, const RecordField& field);

// The most coins or diamonds a player can hold, and the largest size of any other whole field. Far below
// the largest int, so that adding a reward, a score or a count to a kept value cannot overflow.
inline constexpr int kMaxBalance = 999'999'999;
// Keeps the coin and diamond balances within 0 and kMaxBalance, and every other whole field and the rank
// progress within -kMaxBalance and kMaxBalance, whatever was stored or added.
void KeepInRange(PlayerRecord& record);

// Reads every field from its entry; a missing or unreadable one takes its default, and the values are kept
// in range.
void LoadRecord(PlayerRecord& record);
// Writes every field to its entry; the store commits only the entries whose value changed.
void SaveRecord(const PlayerRecord& record);

}  // namespace hub_services
