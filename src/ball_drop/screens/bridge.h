#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace ball_drop {

// The requests the game makes of a phone's platform bridge. This build has none, so each request is
// written to the log as the JSON text the bridge would take; the score report and the leaderboard view
// also reach the games service, which shows its own leaderboards screen.
namespace bridge {

// An analytics event with its number: "pause_score" and "end_score" with the score.
void Event(const char* event, std::int64_t num);
// The best score, to the game's leaderboard.
void ReportScore(engine::Engine& engine, std::int64_t best);
// Opens the game's leaderboard.
void ShowLeaderboard(engine::Engine& engine);
// Shares the screenshot at imgPath, with no text of its own.
void Share(const std::string& imgPath);
// Asks for the daily reminder, repeated every 23 hours, with its content; and records that one was asked for.
void DailyReminder(const std::string& content);
// The reminder's wording for a player with keepPlayTims: tomorrow's bonus, or after three bonuses one of
// the game's calls to play, drawn by pick from 0 to 2.
std::string ReminderText(std::int32_t keepPlayTims, int pick);

}  // namespace bridge
}  // namespace ball_drop
