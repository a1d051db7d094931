#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "home/quest_row.h"

namespace home {

class Data;

// One daily mission's row: its description, its progress and its reward button.
class DailymissionItem : public engine::Component {
 public:
  int QuestNumber = 1;  // 1 score, 2 length, 3 plays
  QuestRowParts row;
  engine::Ref<Data> dbobject;

  void SetData(int num);
  void UpdatequestInfoText(int quest);
  void SetquestnProgress(int num);
  // The reward button: pays 50 coins once.
  void claim();
};

// The daily-missions panel ("DailyMission(Clone)"): today's three missions, made when it opens.
class DailyMission : public engine::Component {
 public:
  static DailyMission* _instance();
  static constexpr const char* worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
  engine::Ref<Data> dbobject;
  engine::Ref<engine::Object> Content;       // the rows' parent
  const engine::Template* dmitem = nullptr;  // unused: the three rows are built with the panel
  RewardToast toast;

  void Back();
  // Zeroes the ten mission fields of the record.
  void ResetKey();
  // Pays a claimed mission and shows the toast.
  void ClaimUpdate();
  // The toast of a claim: shown with its coins for its time, then hidden.
  void startAnimquest();
  void stopAnim();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Ref<DailyMission>& Slot();
};

// The panel's template; the home screen makes it under "MainCanvas".
const engine::Template& DailyMissionTemplate();

}  // namespace home
