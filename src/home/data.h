#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "hub_services/meta/daily_missions.h"

namespace home {

using hub_services::Quest_Data;

// The home scene's data object: today's three daily missions and the quest entries of the current quest
// level, read from the record and the plain entries when it is made and again after a quest rank-up.
class Data : public engine::Component {
 public:
  // The live data object, or null.
  static Data* _databaseInstance();
  static bool isSet;  // set a frame after the quest entries were read

  std::vector<Quest_Data> quest_list;  // by list position: entry id position + 1
  std::vector<Quest_Data> DM_list;     // score, length, plays
  // Copies of the stored completion flags and claim states by id (index id - 1), taken on a version change.
  std::vector<int> checkComplete, claimeBtnDetails;
  // Left from the scene's older storage; nothing here reads them.
  std::vector<int> DatabaseData;
  std::string dbPath;
  int AppVersion = 0;
  bool isNeedUpdateData = false;
  int mydata = 1;  // the quest level read
  // The application's version text, parsed as a whole number (0 when it is not one).
  std::string versionText;
  // The block snake's quest timer is the game's; a quest rank-up zeroes it through this.
  std::function<void()> resetQuestTimer;

  // Daily missions.
  void CreateDailyMission();
  void GetDailyMission();
  void UpdateDailyMissionClaim(int x, int y);
  void UpdateDailyMissionCheck(int x, int y);

  // Quests.
  void openDB();
  void dataRead();
  void changeValueMissionComplete(int a);
  void changeClaimBtnValue(int id, int value);
  // Clears the completion flag and the claim state of every id whose completion flag is stored.
  void clearAllcheckCompleteValue();
  // Clears the claim state of every id that has one stored.
  void clearAllclaimedBtnValue();
  // Reads every stored claim state and returns "last_id", the number of entry ids.
  int CheckMilestoneClaimClearNo();
  // Takes the stored completion flags and claim states into the quest entries held, by id.
  void setValueOnVariable();
  // The entries are written as they change, so there is nothing to close.
  void closeDB() {}

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Ref<Data>& Slot();
  engine::Routine MarkSet();
};

}  // namespace home
