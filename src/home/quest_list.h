#pragma once
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "home/quest_row.h"
#include "hub_services/meta/quest_book.h"

namespace engine {
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace home {

class Data;

// One quest's row: its description, one or two bars of progress, and its reward button.
class QuestItem : public engine::Component {
 public:
  int QuestNumber = 1;  // the quest kind, 1 to 14
  QuestRowParts row;
  engine::Ref<Data> dbobject;
  std::array<int, hub_services::kQuestKinds> claimbtnid = hub_services::kClaimbtnid;

  void SetData(int num);
  void UpdatequestInfoText(int quest);
  void SetquestnProgress(int num);
  // The reward button: pays 50 coins and moves the quest bar, once.
  void claim();
  // Whether the entries of its target and claim state were read.
  bool HasEntries() const;
  // The claim state of this row's quest: 0 open, 1 ready, 2 claimed.
  int ClaimState() const;

 private:
  std::array<int, hub_services::kQuestEntries> Targets() const;
};

// The quests panel ("Quest(Clone)"): the quests of the rank, the quest bar and the rank. A full bar raises
// the rank, pays 500 coins, clears the quests and shows the rank-up dialog.
class QuestList : public engine::Component {
 public:
  static QuestList* _instance();
  engine::Ref<engine::Object> Content;
  engine::Ref<engine::ScrollRect> list;         // scrolls the rows
  const engine::Template* questitem = nullptr;  // unused: rows are built with the panel
  const engine::Template* LevelUpPrefeb = nullptr;
  engine::Ref<Data> dbobject;
  std::array<float, hub_services::kQuestKinds> questRankingNo = hub_services::kQuestRankingNo;
  std::array<int, 14> rankwisequest = hub_services::kRankwiseQuestDefault;  // rows shown per rank 0 to 13
  engine::Ref<engine::Slider> rankingSlider;
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Object> startParticle;  // a glow behind the rank, pulsed on a rank-up
  RewardToast toast;

  void Back();
  void PLay();
  void ResetData(int questno);
  // The toast of a claim: shown with its coins for its time, then hidden.
  void startAnimquest();
  // The quest rank-up: clears every quest's states and counters, reads the next level's quests.
  void Refresh();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Ref<QuestList>& Slot();
  engine::Routine HideLoadingLater();
};

// The panel's template, with a row for every quest kind; rows past the rank's count stay hidden.
const engine::Template& QuestTemplate();

}  // namespace home
