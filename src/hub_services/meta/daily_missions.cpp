/*
 * Draws, stores and reports the three daily missions, whose state lives in plain integer fields of
 * PlayerRecord. A table of member pointers maps each Mission to its fields, so the rules are
 * written once for all three. EnsureTodaysMissions is the entry point that compares the stored
 * play date with the clock, starts a new day through StartMissionDay and saves; the functions that
 * take a record only change it in memory.
 */
#include "hub_services/meta/daily_missions.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/player_data_manager.h"
#include "platform/clock.h"

namespace hub_services {
namespace {

// The record's fields for one mission, as member pointers that work on whichever record is given.
struct MissionFields {
  int PlayerRecord::*target;
  int PlayerRecord::*check;
  int PlayerRecord::*claim;
};
// The rows must stay in the order of Mission, whose value is the index.
constexpr std::array<MissionFields, kMissionCount> kFields{{
    {&PlayerRecord::DmScore, &PlayerRecord::DmScoreChk, &PlayerRecord::DmScoreClm},
    {&PlayerRecord::DmLength, &PlayerRecord::DmLengthChk, &PlayerRecord::DmLengthClm},
    {&PlayerRecord::DmPlaytime, &PlayerRecord::DmPlaytimeChk, &PlayerRecord::DmPlaytimeClm},
}};

const MissionFields& FieldsOf(Mission mission) {
  return kFields[static_cast<size_t>(mission)];
}

// Whole calendar days from one local time's date to another's.
engine::Ticks DaysBetween(engine::Ticks from, engine::Ticks to) {
  // Both times are cut to their dates first, so 23:50 to 00:10 counts as one day although only 20
  // minutes passed.
  return (engine::DateOnly(to) - engine::DateOnly(from)) / engine::kTicksPerDay;
}

}  // namespace

std::array<int, kMissionCount> DrawMissionTargets(int rank, engine::Random& random) {
  // The upper bounds are excluded, so here the score target is 50 to 199 and the length target 50
  // to 99; the number of plays is fixed.
  if (rank <= 5) return {random.Range(50, 200), random.Range(50, 100), 3};
  if (rank <= 10) return {random.Range(200, 500), random.Range(50, 100), 5};
  if (rank <= 15) return {random.Range(300, 800), random.Range(100, 150), 8};
  if (rank <= 20) return {random.Range(400, 1000), random.Range(100, 200), 10};
  return {0, 0, 0};
}

Quest_Data MissionOf(const PlayerRecord& record, Mission mission) {
  const MissionFields& fields = FieldsOf(mission);
  return {record.*fields.target, record.*fields.check, record.*fields.claim};
}

void SetMissionFlags(PlayerRecord& record, Mission mission, int checkcomplete, int claimbtn) {
  const MissionFields& fields = FieldsOf(mission);
  record.*fields.check = checkcomplete;
  record.*fields.claim = claimbtn;
}

void CreateMissions(PlayerRecord& record, engine::Random& random) {
  std::array<int, kMissionCount> targets = DrawMissionTargets(record.Rank, random);
  for (int i = 0; i < kMissionCount; ++i) {
    record.*kFields[static_cast<size_t>(i)].target = targets[static_cast<size_t>(i)];
    // A new target starts open, or yesterday's claim would block it in ReportMission.
    SetMissionFlags(record, static_cast<Mission>(i), 0, 0);
  }
}

void ResetMissions(PlayerRecord& record) {
  for (int i = 0; i < kMissionCount; ++i) {
    record.*kFields[static_cast<size_t>(i)].target = 0;
    SetMissionFlags(record, static_cast<Mission>(i), 0, 0);
  }
  // The plays counted belong to the day, so they go with the targets; CreateMissions alone leaves
  // them standing.
  record.DmPlaytimecounter = 0;
}

void StartMissionDay(PlayerRecord& record, engine::Random& random, engine::Ticks now) {
  ResetMissions(record);
  CreateMissions(record, random);
  record.Daychange = 1;
  // Replaces the stored date, which is why EnsureTodaysMissions keeps a copy of the old one.
  record.Playdate = MidnightText(now);
}

bool ReportMission(PlayerRecord& record, Mission mission, int y) {
  Quest_Data data = MissionOf(record, mission);
  // A claimed mission stays claimed, and a target of 0 (above rank 20) is no mission to reach.
  if (data.claimbtn == 2 || (y != 0 && data.count <= 0)) return false;
  // Reporting the same state again changes nothing and returns false, so a caller can tell a fresh
  // completion from a repeat.
  if (data.checkcomplete == y && data.claimbtn == y) return false;
  SetMissionFlags(record, mission, y, y);
  return true;
}

std::optional<engine::Ticks> ParsePlayDate(std::string_view text) {
  return engine::ParseDateTimeText(text);
}

std::string MidnightText(engine::Ticks local) {
  return engine::DateTimeText(engine::DateOnly(local));
}

std::string PlayDateText(engine::Ticks local, int utcOffsetMinutes) {
  engine::CivilTime time = engine::FromTicks(local);
  // The sign is printed on its own and the digits come from the absolute value: -210 minutes gives
  // "-03:30", and -30 keeps its minus although its hours are 0.
  int offset = std::abs(utcOffsetMinutes);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d%c%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

std::string NowPlayDate(engine::Engine& engine) {
  platform::Clock* clock = engine.GetServices().clock;
  // Without a clock the date is that of tick 0, the same moment EnsureTodaysMissions then takes
  // for now.
  if (!clock) return PlayDateText(0, 0);
  engine::Ticks local = clock->LocalTicks();
  return PlayDateText(local, static_cast<int>((local - clock->UtcTicks()) / engine::kTicksPerMinute));
}

bool EnsureTodaysMissions(engine::Engine& engine) {
  PlayerDataManager& manager = PlayerDataManager::inter(engine);
  PlayerRecord& record = manager.fields;
  platform::Clock* clock = engine.GetServices().clock;
  engine::Ticks now = clock ? clock->LocalTicks() : 0;
  if (record.Playdate.empty()) record.Playdate = NowPlayDate(engine);  // no date yet: today's
  // Empty when the text is no date. A date later than now gives a negative day count and is
  // treated like today's, so setting the clock back draws no new missions.
  std::optional<engine::Ticks> played = ParsePlayDate(record.Playdate);
  // One target other than 0 is enough to count as a drawn set.
  bool noTargets = record.DmScore == 0 && record.DmLength == 0 && record.DmPlaytime == 0;
  // A date that cannot be read is as good as none: the player gets today's missions rather than none.
  if (played && DaysBetween(*played, now) < 1 && !noTargets) return false;
  std::string kept = record.Playdate;
  StartMissionDay(record, engine.GetRandom(), now);
  // Keep the first day's stored time when it was only the targets that were missing.
  if (played && DaysBetween(*played, now) < 1) record.Playdate = kept;
  manager.Save();
  return true;
}

bool CompleteMission(PlayerRecord& record, Mission mission) {
  return ReportMission(record, mission, 1);
}

std::string MissionText(Mission mission, int target) {
  std::string count = std::to_string(target);
  switch (mission) {
    case Mission::Score:
      return "Score " + count + " in one run.";
    case Mission::Length:
      return "Make snake length " + count + " in one run.";
    case Mission::Plays:
      return "Play " + count + " time.";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace hub_services
