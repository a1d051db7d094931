#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ball_drop {

// A cell of the block grid: x the column, y the row (floats, as stored).
struct ColRow {
  float x = 0;
  float y = 0;
};

// One finished game in the history.
struct DataRecords {
  std::string dateStr;  // local time, "yyyy-MM-dd HH:mm"
  float speedTim = 0;   // play time in seconds
  std::int64_t score = 0;
};

// A live ball of a saved game.
struct DataDots {
  bool isDouble = false;
};

// A live block of a saved game.
struct DataBlocks {
  std::int32_t typeIndex = 0;  // its shape
  ColRow colRow;
  bool isHalfRow = false;
  std::int64_t number = 0;  // hits left
};

// A live pick-up of a saved game.
struct DataProps {
  std::int32_t typeIndex = 0;  // its kind
  ColRow colRow;
  bool isHalfRow = false;
};

// The player's profile of this game: best, history, daily bonus, skins and the game in progress, kept as
// JSON in one tagged entry.
class GameUser {
 public:
  static constexpr std::int32_t kOwned = 16777215;  // the paid points of a skin owned outright
  static constexpr std::size_t kHistoryLimit = 1000;

  std::int32_t guideStep = 0;
  bool alreadyRate = false;
  std::int64_t bestRecord = -1;  // -1: no best yet
  std::vector<DataRecords> dataRecordsList;
  std::string dateStr;
  std::int32_t keepPlayTims = 1;
  std::int64_t playTimes = 0;
  std::int32_t curSkills = 3;
  std::vector<std::int32_t> keepSkins;
  std::int32_t curSkin = 0;
  std::int64_t videoSkinDateInt = 0;  // seconds
  std::int32_t version = 2;
  std::vector<std::int32_t> otherGamesClick;
  float lastTime = 0;
  std::int64_t lastRecord = 0;
  std::int64_t lastRollNumber = 0;
  bool lastNewGameStatus = true;
  bool lastFirstExtraBalls = false;
  std::int32_t lastGameExtraBallsTimes = 0;
  bool lastAddRow = false;
  std::vector<DataDots> dataDotsList;
  std::vector<DataBlocks> dataBlocksList;
  std::vector<DataProps> dataPropsList;
  // What the result screens already paid for the saved game, so a revived game is not paid twice.
  std::int64_t lastPaidGold = 0;
  float lastPaidRanking = 0;
  std::int32_t lastPaidSkills = 0;
  bool lastCounted = false;  // its finish was counted in playTimes

  // The live profile.
  static GameUser& Instance();
  // Makes the stored profile the live one; false (and the live one kept) when none reads back.
  static bool ReadFromLocal();
  // Stores the whole live profile.
  static void Save();
  // A fresh profile, as before any start-up.
  static void Reset();

  void CheckCompatible();
  void ClearLastGameData();
  // Replaces the saved game with the one given, and saves.
  void SaveLastGameData(bool isNewGame, bool firstExtralBalls, std::int32_t gameExtraBallsTimes, float costTim,
                        std::int64_t rollNumber, bool isAddRow, std::vector<DataDots> dotList,
                        std::vector<DataBlocks> blocksList, std::vector<DataProps> propsList, std::int64_t record);
  // A game in progress is saved exactly when it has balls.
  bool HasLastGame() const { return !dataDotsList.empty(); }
  // Puts a finished game first in the history, which keeps the newest 1000, and saves.
  void AddRecord(DataRecords record);

  // The JSON form, members in field order; and back, with members missing or of the wrong kind at their
  // defaults. False when the text is not a JSON object.
  std::string ToJson() const;
  static bool FromJson(const std::string& text, GameUser& out);
};

}  // namespace ball_drop
