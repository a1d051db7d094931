#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/support/ticks.h"

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace hub_services {

struct PlayerRecord;

// The three daily missions, in the order the record and the panel keep them.
enum class Mission { Score = 0, Length = 1, Plays = 2 };
inline constexpr int kMissionCount = 3;
// Coins a claimed mission pays.
inline constexpr int kMissionReward = 50;

// One mission's target, completion flag and claim state (0 open, 1 completed, 2 claimed).
struct Quest_Data {
  int count = 0;
  int checkcomplete = 0;
  int claimbtn = 0;
};

// The three targets for a rank: score and length drawn, upper bounds excluded; all 0 above rank 20.
std::array<int, kMissionCount> DrawMissionTargets(int rank, engine::Random& random);

// A mission's entry in the record, read and written by its index.
Quest_Data MissionOf(const PlayerRecord& record, Mission mission);
void SetMissionFlags(PlayerRecord& record, Mission mission, int checkcomplete, int claimbtn);

// These rules serve both the home screen's data object and the game's run progress; neither saves.
// New targets for the rank, every completion flag and claim state 0.
void CreateMissions(PlayerRecord& record, engine::Random& random);
// The ten mission fields 0: targets, flags, claim states and the plays counted.
void ResetMissions(PlayerRecord& record);
// A new day's set: the fields reset, new targets, Daychange 1 and the play date at today's midnight.
void StartMissionDay(PlayerRecord& record, engine::Random& random, engine::Ticks now);
// A mission reported with completion y (1 reached, 0 not): flag and claim state y, unless it was claimed
// already, and never reached for a target of 0. True when it changed the mission.
bool ReportMission(PlayerRecord& record, Mission mission, int y);

// Reads a stored play date, in either stored form; nothing when it is not a date.
std::optional<engine::Ticks> ParsePlayDate(std::string_view text);
// The form a new day's date is stored in: midnight of today.
std::string MidnightText(engine::Ticks local);
// A local time as "yyyy-MM-ddTHH:mm+hh:mm", the other form a play date is stored in.
std::string PlayDateText(engine::Ticks local, int utcOffsetMinutes);
// Now, in that form, by the engine's clock.
std::string NowPlayDate(engine::Engine& engine);

// Makes sure the record holds today's missions: on a new calendar day, with an unreadable date, or while
// the stored targets are all 0 (the first day), it zeroes the ten mission fields and draws new targets for
// the rank. True when it made new ones. Saves the record.
bool EnsureTodaysMissions(engine::Engine& engine);

// A mission reached: ReportMission with 1.
bool CompleteMission(PlayerRecord& record, Mission mission);

// "Score 120 in one run." and the like.
std::string MissionText(Mission mission, int target);

}  // namespace hub_services
