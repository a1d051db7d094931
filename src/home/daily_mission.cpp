/*
 * Shows the day's missions and pays for completed ones. Opening the panel makes sure today's set
 * exists, has the Data object load it, and then fills each row by its mission number. A claim
 * starts in the row, which marks the mission paid through Data, and then goes to the panel, which
 * adds the coins, shows the toast and refreshes the home screen. Data must therefore be alive
 * before the panel is created, or the rows stay as built.
 */
#include "home/daily_mission.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/data.h"
#include "home/home_manager.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/meta/daily_missions.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"

namespace home {

using hub_services::Mission;

engine::Ref<DailyMission>& DailyMission::Slot() {
  static engine::Ref<DailyMission> live;
  return live;
}

DailyMission* DailyMission::_instance() {
  return Slot().Get();
}

void DailyMission::OnCreate() {
  Slot() = engine::Ref<DailyMission>(*this);
  dbobject = Data::_databaseInstance();
  // The first day, a new day and a date that cannot be read all get a fresh set; the rules are shared with
  // the game, which counts against the same set.
  hub_services::EnsureTodaysMissions(GetEngine());
  // Has to follow the check above: loaded earlier, the list could still hold yesterday's set.
  if (dbobject) dbobject->GetDailyMission();
  if (!dbobject || dbobject->DM_list.empty() || !Content) return;
  for (auto& child : Content->Children()) {
    if (auto* item = child->Get<DailymissionItem>()) {
      // Set before SetData, whose steps all look the mission up through it.
      item->dbobject = dbobject;
      item->SetData(item->QuestNumber);
    }
  }
}

void DailyMission::OnDestroy() {
  // A newer panel may already hold the slot, and that one must stay reachable.
  if (Slot().Get() == this) Slot() = nullptr;
}

// Destroys the panel instead of hiding it, so the next opening builds a new one and OnCreate
// checks the day again.
void DailyMission::Back() {
  hub_services::ClickSound();
  GetObject().Destroy();
}

// Works on the record alone. The DM_list in Data is a copy and changes only when it is next
// loaded.
void DailyMission::ResetKey() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  hub_services::ResetMissions(record.fields);
  record.Save();
}

// Pays without any check of its own: the caller must first have made sure that the mission is
// complete and marked it claimed, as claim() does.
void DailyMission::ClaimUpdate() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  record.SetTotalgold(record.Totalgold() + hub_services::kMissionReward);
  startAnimquest();
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
}

void DailyMission::startAnimquest() {
  ShowRewardToast(*this, toast, hub_services::kMissionReward);
}

void DailyMission::stopAnim() {
  HideRewardToast(toast);
}

// Refreshes the whole row for one mission. A number outside today's list is still kept and shown,
// but the description and the claim button stay as they were.
void DailymissionItem::SetData(int num) {
  QuestNumber = num;
  if (row.txtnumber) row.txtnumber->SetText(std::to_string(num));
  UpdatequestInfoText(num);
  SetquestnProgress(num);
  // Mission numbers start at 1 and the list at 0, so mission 3 is entry 2.
  if (dbobject && num >= 1 && num <= static_cast<int>(dbobject->DM_list.size()))
    ShowClaimState(row, dbobject->DM_list[static_cast<size_t>(num - 1)].claimbtn);
}

void DailymissionItem::UpdatequestInfoText(int quest) {
  if (!dbobject || quest < 1 || quest > static_cast<int>(dbobject->DM_list.size()) || !row.txtquestdetail) return;
  // The same quest - 1 serves as mission kind and as list position, since GetDailyMission fills
  // the list in the order of the kinds.
  row.txtquestdetail->SetText(hub_services::MissionText(static_cast<Mission>(quest - 1),
                                                        dbobject->DM_list[static_cast<size_t>(quest - 1)].count));
}

void DailymissionItem::SetquestnProgress(int num) {
  if (row.slider1) row.slider1->SetActive(true);
  if (row.slider2) row.slider2->SetActive(false);
  if (!dbobject || num < 1 || num > static_cast<int>(dbobject->DM_list.size())) return;
  const Quest_Data& entry = dbobject->DM_list[static_cast<size_t>(num - 1)];
  // The plays are counted across runs; a score or a length is of one run, so those rows keep no count.
  int counter = num == 3 ? hub_services::PlayerDataManager::inter(GetEngine()).DmPlaytimecounter() : 0;
  // With 2 plays done of 5, row 3 passes 2 and 5; rows 1 and 2 pass 0 and their target, even after
  // a good run.
  ShowBar(row.filler.Get(), row.fillerText.Get(), counter, entry.count);
}

// The claim state goes from 1, ready to collect, to 2, collected; other states end the call early.
void DailymissionItem::claim() {
  if (!dbobject || QuestNumber < 1 || QuestNumber > static_cast<int>(dbobject->DM_list.size())) return;
  Quest_Data& entry = dbobject->DM_list[static_cast<size_t>(QuestNumber - 1)];
  if (entry.claimbtn != 1) return;  // only a completed, unclaimed mission pays
  // The list and the saved record are both marked before any coins are paid, so a second press
  // finds 2 and returns.
  entry.claimbtn = 2;
  dbobject->UpdateDailyMissionClaim(QuestNumber - 1, 2);
  ShowClaimState(row, 2);
  if (DailyMission* panel = DailyMission::_instance()) panel->ClaimUpdate();
}

namespace {

void BuildDailyMission(engine::Object& root) {
  namespace look = hub_services::look;
  look::Apply(root, look::Fill());
  auto& panel = root.Add<DailyMission>();
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog",
                                                 .title = "Daily missions",
                                                 .size = {660, 840},
                                                 .onClose = [&panel] { panel.Back(); },
                                                 .actionsHeight = 0});
  look::Label(dialog.body, {.name = "Hint",
                            .text = "New missions every day. Play Block snake to complete them.",
                            .size = look::type::kCaption,
                            .colour = look::palette::muted,
                            .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {560, 40}}});
  engine::Object& content = look::Node(dialog.body, "Content", look::Fill());
  panel.Content = &content;
  for (int i = 0; i < hub_services::kMissionCount; ++i) {
    QuestRowParts parts;
    // Rows are 200 high and start 220 apart, which leaves 20 between them: their tops are at -60,
    // -280 and so on down.
    engine::Object& row = BuildQuestRow(content,
                                        {.anchor = {0.5f, 1},
                                         .pivot = {0.5f, 1},
                                         .position = {0, -60.0f - 220.0f * static_cast<float>(i)},
                                         .size = {580, 200}},
                                        parts);
    row.SetName("Mission" + std::to_string(i + 1));
    auto& item = row.Add<DailymissionItem>();
    // Only the number is fixed here; the texts and the progress come when OnCreate calls SetData
    // with it.
    item.QuestNumber = i + 1;
    item.row = parts;
    // Captures the row's component and not parts, which is a local of this turn of the loop.
    parts.rewardBtn->onClick.AddListener(item, [&item] { item.claim(); });
  }
  panel.toast.toast = &BuildRewardToast(dialog.panel);
}

}  // namespace

// The template is made on the first call and kept, so every caller gets the same one.
const engine::Template& DailyMissionTemplate() {
  static const engine::Template recipe{"DailyMission", BuildDailyMission};
  return recipe;
}

}  // namespace home
