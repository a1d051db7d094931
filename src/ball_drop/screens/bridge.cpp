/*
 * Turns requests into JSON objects and passes them through Send to the debug log. ReportScore and
 * ShowLeaderboard also call the games service when the engine has one, and DailyReminder writes a
 * config value to Storage. ReminderText sends nothing; it builds the wording that GamePanel hands
 * to DailyReminder.
 */
#include "ball_drop/screens/bridge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ball_drop/data/init_script.h"
#include "ball_drop/data/storage.h"
#include "ball_drop/data/tables.h"
#include "engine/scene/engine.h"
#include "platform/log.h"
#include "platform/stand_ins.h"

namespace ball_drop::bridge {
namespace {

// The ordered JSON type keeps the keys as listed by the caller, where the plain one would sort
// them.
void Send(const nlohmann::ordered_json& request) {
  platform::LogDebug(request.dump());
}

}  // namespace

void Event(const char* event, std::int64_t num) {
  Send({{"event", event}, {"num", num}});
}

void ReportScore(engine::Engine& engine, std::int64_t best) {
  Send({{"category", InitScript::leaderboard}, {"score", best}});
  if (platform::GamesService* games = engine.GetServices().games; games && !InitScript::leaderboard.empty())
    games->ReportScore(InitScript::leaderboard, static_cast<long>(best));
}

void ShowLeaderboard(engine::Engine& engine) {
  Send({{"category", InitScript::leaderboard}, {"timeScope", 2}});
  if (platform::GamesService* games = engine.GetServices().games) games->ShowLeaderboards();
}

void Share(const std::string& imgPath) {
  Send({{"text", " "}, {"imgPath", imgPath}});
}

void DailyReminder(const std::string& content) {
  // The delay is in seconds: 23 * 3600 = 82800.
  Send({{"key", "velocityorbs_daily"}, {"content", content}, {"isRepeat", true}, {"delayTim", 82800}, {"badgeNum", 1}});
  Storage::WriteConfig(Storage::kRefuseNotification, "false");
}

std::string ReminderText(std::int32_t keepPlayTims, int pick) {
  // keepPlayTims is one more than the bonuses taken.
  if (keepPlayTims - 1 >= 3) {
    static constexpr const char* kCalls[] = {"txtNotification0", "txtNotification1", "txtNotification2"};
    return Localization::getLocalString(kCalls[std::clamp(pick, 0, 2)], "Let's play VelocityOrbs!");
  }
  // With keepPlayTims 1 this gives 2, so the text ends in "+2 Balls!" in the default wording; from
  // 2 on it stays at 3.
  int balls = std::min(keepPlayTims + 1, 3);
  return Localization::getLocalString("txtToday", "Today") + " +" + std::to_string(balls) + " " +
         Localization::getLocalString("txtBalls", "Balls") + "!";
}

}  // namespace ball_drop::bridge
