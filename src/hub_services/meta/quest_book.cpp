/*
 * Carries the quest table from a resource file into the preferences and turns it into quest texts.
 * StoreQuestTargets writes each level's targets under the names TargetEntry makes, QuestTargets
 * reads one level back as an array, and QuestText picks from that array by position. Entry ids
 * count from 1 and array positions from 0, so position 4 is stored under id 5.
 */
#include "hub_services/meta/quest_book.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "hub_services/player_record.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

using R = PlayerRecord;

const std::array<QuestKind, kQuestKinds>& Kinds() {
  // Each bar pairs a record field with the position of its target. Kinds 4 and 5 have no field, as
  // their texts ask for a score in a single run and a length. Being static, the table can be
  // handed out by reference.
  static const std::array<QuestKind, kQuestKinds> kinds{{
      {{{&R::ChallengeHitBox, 1}}},
      {{{&R::TotalScore, 2}}},
      {{{&R::ChallengeHitBox21, 4}, {&R::ChallengeHitBox31, 6}}},
      {{{nullptr, 7}}},
      {{{nullptr, 8}}},
      {{{&R::DestoyBoxNo, 9}}},
      {{{&R::Diamond, 10}}},
      {{{&R::Playtime, 11}}},
      {{{&R::DPowerNo, 12}, {&R::MagnetPowerNo, 13}}},
      {{{&R::DPowerNo, 14}, {&R::XSpeedPowerNo, 15}}},
      {{{&R::DPowerNo, 16}, {&R::XScorePowerNo, 17}}},
      {{{&R::XSpeedPowerNo, 18}, {&R::XScorePowerNo, 19}}},
      {{{&R::XSpeedPowerNo, 20}, {&R::MagnetPowerNo, 21}}},
      {{{&R::XScorePowerNo, 22}, {&R::MagnetPowerNo, 23}}},
  }};
  return kinds;
}

// The two powers of kinds 9 to 14, as their descriptions name them.
constexpr const char* kPowerPairs[6][2] = {{"bomb", "magnet"}, {"bomb", "speed"},   {"bomb", "score"},
                                           {"speed", "score"}, {"speed", "magnet"}, {"score", "magnet"}};

}  // namespace

int QuestLevel(int rank) {
  // Rank 0 gives level 1 and rank 18 gives 19; from rank 19 on the level stays 20.
  return rank >= 19 ? 20 : rank + 1;
}

int QuestsShown(const std::array<int, 14>& rankwisequest, int rank) {
  if (rank < 0) rank = 0;
  // Ranks past the end of the table keep its last count.
  if (rank >= static_cast<int>(rankwisequest.size())) return rankwisequest.back();
  return rankwisequest[static_cast<size_t>(rank)];
}

int QuestsShown(int rank) {
  return QuestsShown(kRankwiseQuest, rank);
}

std::string TargetEntry(int level, int id) {
  // Level 3 and id 5 make "MissionDetailsdata3:5". Stored data hangs on this form, so writer and
  // reader both build it here.
  return "MissionDetailsdata" + std::to_string(level) + ":" + std::to_string(id);
}

std::string CompleteEntry(int id) {
  return "MissionDetailscheckComplete:" + std::to_string(id);
}

std::string ClaimEntry(int id) {
  return "MissionDetailsclaimBtn:" + std::to_string(id);
}

bool StoreQuestTargets(engine::Engine& engine) {
  engine::Resources& files = engine.GetResources();
  if (!files.Exists("hub/quests.json")) return false;
  std::optional<std::string> text = files.ReadText("hub/quests.json");
  // Exceptions are turned off: text that does not parse, empty text included, comes back as
  // discarded and is caught below.
  nlohmann::json data = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (data.is_discarded() || !data.contains("levels") || !data["levels"].is_object()) {
    platform::LogWarning("hub/quests.json is not a quest table");
    return false;
  }
  platform::PreferenceStore& prefs = engine.Preferences();
  for (auto& [level, targets] : data["levels"].items()) {
    if (!targets.is_array()) continue;
    // Surplus targets are ignored, and a short list leaves the stored entries beyond it as they
    // are.
    for (size_t i = 0; i < targets.size() && i < kQuestEntries; ++i) {
      // A skipped value still uses up its id, so the targets after it do not shift.
      if (!targets[i].is_number_integer()) continue;
      std::string entry = TargetEntry(std::stoi(level), static_cast<int>(i) + 1);
      int target = targets[i].get<int>();
      // The default of -1 makes a missing entry differ from a target of 0, which is therefore
      // written too. Entries already equal are not written again.
      if (prefs.GetInt(entry, -1) != target) prefs.SetInt(entry, target);
    }
  }
  if (prefs.GetInt("last_id", 0) != kQuestLastId) prefs.SetInt("last_id", kQuestLastId);
  return true;
}

const QuestKind& QuestKindOf(int kind) {
  // An unknown kind falls back to the first one, so the reference returned is always valid.
  if (kind < 1 || kind > kQuestKinds) kind = 1;
  return Kinds()[static_cast<size_t>(kind - 1)];
}

std::array<int, kQuestEntries> QuestTargets(const platform::PreferenceStore& prefs, int level) {
  std::array<int, kQuestEntries> targets{};
  for (int p = 0; p < kQuestEntries; ++p)
    targets[static_cast<size_t>(p)] = static_cast<int>(prefs.GetInt(TargetEntry(level, p + 1), 0));
  return targets;
}

std::string QuestText(int kind, const std::array<int, kQuestEntries>& targets) {
  // Takes array positions, the same numbers the bars hold.
  auto at = [&targets](int position) { return std::to_string(targets[static_cast<size_t>(position)]); };
  switch (kind) {
    case 1:
      return "Break " + at(1) + " block of life " + at(0) + ".";
    case 2:
      return "Make total score " + at(2) + " or more.";
    case 3:
      // Positions 3 and 5 are the blocks' lives, which have no bar; the bars of this kind sit on
      // the counts at 4 and 6.
      return "Break " + at(4) + " block of life " + at(3) + " break " + at(6) + " block of life " + at(5) + ".";
    case 4:
      return "Make " + at(7) + " score in single run.";
    case 5:
      return "Make snack length " + at(8);
    case 6:
      return "Destroy total " + at(9) + " blocks.";
    case 7:
      return "Collect total " + at(10) + " diamonds.";
    case 8:
      return "Play total " + at(11) + " secs.";
    default:
      break;
  }
  // Must come before the lookups: QuestKindOf would turn an unknown kind into kind 1, and the pair
  // table has rows for 9 to 14 only.
  if (kind < 9 || kind > kQuestKinds) return {};
  const QuestKind& quest = QuestKindOf(kind);
  // Kind 10 takes row 1, bomb and speed, with the targets at positions 14 and 15. The rows must
  // name the powers in the order of that kind's bars.
  const char* const* powers = kPowerPairs[kind - 9];
  return "Collect " + at(quest.bars[0].position) + " " + powers[0] + " powers && Collect " +
         at(quest.bars[1].position) + " " + powers[1] + " powers.";
}

}  // namespace hub_services
