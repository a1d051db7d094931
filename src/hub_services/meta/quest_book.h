#pragma once
#include <array>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
namespace platform {
class PreferenceStore;
}

namespace hub_services {

struct PlayerRecord;

// The quests of the snake-versus-blocks game: fourteen kinds whose targets are plain preference entries per
// quest level and entry id, and whose progress is counters of the shared record.
inline constexpr int kQuestKinds = 14;
inline constexpr int kQuestEntries = 24;  // ids 1 to 24
inline constexpr int kQuestLastId = 25;   // "last_id": one past the highest id
inline constexpr int kQuestReward = 50;   // coins a claimed quest pays
inline constexpr int kQuestRankUpCoins = 500;

// How far a claim of each kind moves the quest bar (0..1).
inline constexpr std::array<float, kQuestKinds> kQuestRankingNo{0.1f, 0.1f, 0.3f, 0.2f, 0.2f, 0.3f, 0.3f,
                                                                0.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
// How many kinds, from the first, a rank shows; ranks past the end use the last entry. The panel's own
// default: eight, then ten from rank 2.
inline constexpr std::array<int, 14> kRankwiseQuestDefault{8, 8, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
// The table this game's quest panel is set up with, in place of that default: the power quests come in as
// their powers unlock in the shop, so that every kind is shown from rank 6.
inline constexpr std::array<int, 14> kRankwiseQuest{8, 8, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14, 14, 14};
// For each kind, the list position whose entry holds its claim state.
inline constexpr std::array<int, kQuestKinds> kClaimbtnid{0, 2, 3, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22};

// The quest level of a rank: rank + 1, but 20 from rank 19 on.
int QuestLevel(int rank);
// The kinds shown at a rank, by a table of counts per rank (ranks past its end use its last entry).
int QuestsShown(const std::array<int, 14>& rankwisequest, int rank);
// The same by the game's own table.
int QuestsShown(int rank);

// Entry names.
std::string TargetEntry(int level, int id);
std::string CompleteEntry(int id);
std::string ClaimEntry(int id);

// Writes the quest targets of the data file into their entries, and "last_id"; false when the file is
// missing or unreadable, in which case the panel simply shows no quests.
bool StoreQuestTargets(engine::Engine& engine);

// One bar of a quest: the record counter it shows (null: judged at a run's end, with no running count)
// and the list position of its target.
struct QuestBar {
  int PlayerRecord::*counter = nullptr;
  int position = 0;
};
struct QuestKind {
  std::vector<QuestBar> bars;
};
// Kind 1 to 14.
const QuestKind& QuestKindOf(int kind);

// The targets of the current level, by list position (0 when missing).
std::array<int, kQuestEntries> QuestTargets(const platform::PreferenceStore& prefs, int level);

// The kind's description, from the targets by list position.
std::string QuestText(int kind, const std::array<int, kQuestEntries>& targets);

}  // namespace hub_services
