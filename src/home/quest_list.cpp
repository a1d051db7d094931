/*
 * Runs the quest panel: its rows, the claiming of rewards, and the rank-up that follows a full
 * quest bar. BuildQuest makes a row for each quest kind, and QuestList::OnCreate then decides from
 * the player's rank and the stored entries which rows show. A claim starts in QuestItem::claim,
 * which marks the quest as claimed and passes its number to QuestList::ResetData for the payment.
 * When that fills the bar, Refresh clears the quests for the next rank. Targets and claim states
 * come from the shared Data component, counters and balances from the player's record.
 */
#include "home/quest_list.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/data.h"
#include "home/home_manager.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/preferences.h"

namespace home {
namespace {

using namespace hub_services;

// Row height and gap give both the row positions in BuildQuest and the height of the scrolled
// content in OnCreate: one row takes 220 units.
constexpr float kRowHeight = 200;
constexpr float kRowGap = 20;

}  // namespace

// Holds the one live panel, through which a row reaches the list without a link of its own.
engine::Ref<QuestList>& QuestList::Slot() {
  static engine::Ref<QuestList> live;
  return live;
}

QuestList* QuestList::_instance() {
  return Slot().Get();
}

// Registers this panel as the live one, then fills the rows and the rank header from what is
// stored. With no Data or an empty quest list the count is 0 and every row is hidden.
void QuestList::OnCreate() {
  Slot() = engine::Ref<QuestList>(*this);
  dbobject = Data::_databaseInstance();
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  int shown = dbobject && !dbobject->quest_list.empty() ? QuestsShown(rankwisequest, record.Rank()) : 0;
  if (Content) {
    int index = 0;
    for (auto& child : Content->Children()) {
      auto* item = child->Get<QuestItem>();
      if (!item) continue;
      // Only children that carry a QuestItem are counted, so the order of the rows under Content
      // decides which quest each shows, whatever number it was built with.
      ++index;
      item->dbobject = dbobject;
      // Must be set before HasEntries, which looks up the entries by this number and through the
      // dbobject assigned just above.
      item->QuestNumber = index;
      // A row whose stored entries are missing would show a target of 0: it is left out.
      bool usable = index <= shown && item->HasEntries();
      child->SetActive(usable);
      if (!usable) continue;
      item->dbobject = dbobject;
      item->SetData(index);
    }
    // The height follows the number of quests for the rank, so the list does not scroll on into
    // hidden rows: 5 quests give 5 * 220 = 1100. The width is kept.
    Content->Rect()->SetSize({Content->Rect()->Size().x, static_cast<float>(shown) * (kRowHeight + kRowGap)});
  }
  if (rankingSlider) rankingSlider->SetValueWithoutNotify(record.Ranking());
  if (rankText) rankText->SetText(std::to_string(record.Rank()));
  StartRoutine(HideLoadingLater());
}

void QuestList::OnDestroy() {
  // Clears the slot only if it still names this panel; a newer panel may have registered before
  // this one is destroyed, and must stay reachable.
  if (Slot().Get() == this) Slot() = nullptr;
}

engine::Routine QuestList::HideLoadingLater() {
  co_await engine::Seconds(1);
  // The home screen is looked up after the wait, not before, since it may have gone in that
  // second.
  if (HomeManager* screen = HomeManager::_instance()) screen->HideLoading();
}

void QuestList::Back() {
  hub_services::ClickSound();
  GetObject().Destroy();
}

void QuestList::PLay() {
  if (HomeManager* screen = HomeManager::_instance()) screen->Play();
}

// Pays for one claimed quest and moves the quest bar by that quest's share. Quest numbers run from
// 1 to kQuestKinds; others are ignored. It does not check the claim state, so the caller must have
// done so, as claim does.
void QuestList::ResetData(int questno) {
  if (questno < 1 || questno > kQuestKinds) return;
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  float a = record.Ranking() + questRankingNo[static_cast<size_t>(questno - 1)];
  // The stored bar is capped at 1, while a keeps the uncapped sum for the test below. With the bar
  // at 0.95 and a share of 0.1, a is 1.05, 1 is stored and a rank-up follows.
  record.SetRanking(std::min(a, 1.0f));
  if (rankingSlider) rankingSlider->SetValueWithoutNotify(record.Ranking());
  record.SetTotalgold(record.Totalgold() + kQuestReward);
  startAnimquest();
  // A full bar raises the rank once and starts again from 0, so any excess is dropped. The rank-up
  // coins come on top of the claim's own: 50 + 500 = 550 in all.
  if (a >= 1) {
    record.SetRank(record.Rank() + 1);
    record.SetTotalgold(record.Totalgold() + kQuestRankUpCoins);
    if (rankText) rankText->SetText(std::to_string(record.Rank()));
    if (startParticle) startParticle->SetActive(true);
    record.SetRanking(0);
    if (rankingSlider) rankingSlider->SetValueWithoutNotify(0);
    if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
    // Runs after the rank was raised, so that the quests read back are those of the new rank.
    Refresh();
    return;
  }
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
}

void QuestList::startAnimquest() {
  ShowRewardToast(*this, toast, kQuestReward);
}

// The order matters: the claim states are cleared before the entries are read again, otherwise the
// list in memory would keep the old states.
void QuestList::Refresh() {
  if (dbobject) {
    dbobject->openDB();
    dbobject->clearAllcheckCompleteValue();
    dbobject->dataRead();
  }
  // Optional hook, set from the home configuration, for an application that keeps its own quest
  // timer.
  if (dbobject && dbobject->resetQuestTimer) dbobject->resetQuestTimer();
  PlayerDataManager& manager = PlayerDataManager::inter(GetEngine());
  PlayerRecord& record = manager.fields;
  // Every counter a quest may measure goes back to 0, so progress made at the old rank does not
  // count toward the new quests. A new counter used by a quest has to be added to this list. The
  // fields are written directly, with a single Save after the loop.
  for (int PlayerRecord::*counter :
       {&PlayerRecord::ChallengeHitBox, &PlayerRecord::TotalScore, &PlayerRecord::ChallengeHitBox21,
        &PlayerRecord::ChallengeHitBox31, &PlayerRecord::DestoyBoxNo, &PlayerRecord::Diamond, &PlayerRecord::Playtime,
        &PlayerRecord::DPowerNo, &PlayerRecord::MagnetPowerNo, &PlayerRecord::XSpeedPowerNo,
        &PlayerRecord::XScorePowerNo, &PlayerRecord::ButtonClaimClick})
    record.*counter = 0;
  manager.Save();
  engine::Engine& engine = GetEngine();
  if (HomeManager* screen = HomeManager::_instance()) screen->RefreshQuest();
  // Made under the main canvas, not under this panel, and moved to the end so that it is drawn
  // over its siblings there.
  if (LevelUpPrefeb) engine.Instantiate(*LevelUpPrefeb, engine.FindWithTag("MainCanvas")).SetAsLastSibling();
}

// Copies the stored targets by position. Positions with no stored entry stay 0, and entries beyond
// the array are ignored.
std::array<int, kQuestEntries> QuestItem::Targets() const {
  std::array<int, kQuestEntries> targets{};
  if (!dbobject) return targets;
  for (size_t p = 0; p < targets.size() && p < dbobject->quest_list.size(); ++p)
    targets[p] = dbobject->quest_list[p].count;
  return targets;
}

// Guards the indexing done elsewhere in the row: the quest number must be 1 to kQuestKinds, and
// the claim entry and each bar's entry must lie within the stored list.
bool QuestItem::HasEntries() const {
  if (!dbobject || QuestNumber < 1 || QuestNumber > kQuestKinds) return false;
  size_t stored = dbobject->quest_list.size();
  if (static_cast<size_t>(claimbtnid[static_cast<size_t>(QuestNumber - 1)]) >= stored) return false;
  for (const QuestBar& bar : QuestKindOf(QuestNumber).bars)
    if (static_cast<size_t>(bar.position) >= stored) return false;
  return true;
}

// Several quests may have more than one entry, so the claim state is read from the one entry that
// claimbtnid names for this quest. A missing entry or a number out of range reads as 0, which
// leaves the reward button unusable.
int QuestItem::ClaimState() const {
  if (!dbobject || QuestNumber < 1 || QuestNumber > kQuestKinds) return 0;
  size_t entry = static_cast<size_t>(claimbtnid[static_cast<size_t>(QuestNumber - 1)]);
  return entry < dbobject->quest_list.size() ? dbobject->quest_list[entry].claimbtn : 0;
}

// Stores the number first, because ClaimState works from QuestNumber and not from the argument.
// Call it only for a row that passed HasEntries.
void QuestItem::SetData(int num) {
  QuestNumber = num;
  if (row.txtnumber) row.txtnumber->SetText(std::to_string(num));
  UpdatequestInfoText(num);
  SetquestnProgress(num);
  ShowClaimState(row, ClaimState());
}

void QuestItem::UpdatequestInfoText(int quest) {
  if (row.txtquestdetail) row.txtquestdetail->SetText(QuestText(quest, Targets()));
}

// Shows each bar as the player's counter against the stored target. The second bar is hidden for
// quests that have one goal, and the row has room for no more than two.
void QuestItem::SetquestnProgress(int num) {
  const QuestKind& kind = QuestKindOf(num);
  std::array<int, kQuestEntries> targets = Targets();
  const PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  int state = ClaimState();
  if (row.slider1) row.slider1->SetActive(true);
  if (row.slider2) row.slider2->SetActive(kind.bars.size() > 1);
  for (size_t i = 0; i < kind.bars.size() && i < 2; ++i) {
    const QuestBar& bar = kind.bars[i];
    int target = targets[static_cast<size_t>(bar.position)];
    // A one-run quest keeps no count; a claimed play-time quest shows full.
    int counter = bar.counter ? record.*bar.counter : 0;
    // Quest 8 takes its target as its count once claimed, so it reads for example 30/30 whatever
    // the counter holds by then.
    if (num == 8 && state == 2) counter = target;
    ShowBar(i == 0 ? row.filler.Get() : row.filler2.Get(), i == 0 ? row.fillerText.Get() : row.fillerText2.Get(),
            counter, target);
  }
}

// Everything that marks the claim happens before ResetData, because that call may end in a rank-up
// which clears all claim states and counters. Done the other way round, the old claim would be
// written over the cleared quests.
void QuestItem::claim() {
  if (ClaimState() != 1) return;  // only a completed, unclaimed quest pays
  hub_services::ClickSound();
  if (row.rewardBtn) row.rewardBtn->SetInteractable(false);
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  record.SetButtonClaimClick(record.ButtonClaimClick() + 1);
  ShowClaimState(row, 2);
  // State 1 is possible only with a valid quest number and a Data component, so this index is in
  // range.
  int entry = claimbtnid[static_cast<size_t>(QuestNumber - 1)];
  // The list in memory counts from 0 but this call takes a number counted from 1, hence the + 1.
  if (dbobject) dbobject->changeClaimBtnValue(entry + 1, 2);
  if (QuestList* panel = QuestList::_instance()) panel->ResetData(QuestNumber);
}

namespace {

// The recipe of the panel: a header with rank and bar, a scrolling list below it, and a Play
// button. It builds rows for all quest kinds with no regard to the rank; OnCreate hides what does
// not apply.
void BuildQuest(engine::Object& root) {
  namespace look = hub_services::look;
  namespace palette = hub_services::look::palette;
  look::Apply(root, look::Fill());
  auto& panel = root.Add<QuestList>();
  panel.LevelUpPrefeb = &LevelUpTemplate();
  panel.rankwisequest = kRankwiseQuest;  // the game's own table, which its runs judge by too
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog",
                                                 .title = "Quests",
                                                 .size = {680, 1080},
                                                 .onClose = [&panel] { panel.Back(); },
                                                 .actionsHeight = 96});
  // The rank and the quest bar: every claim moves it; a full bar is a rank up.
  engine::Object& header =
      look::Node(dialog.body, "RankHeader", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {600, 80}});
  engine::Object& glow = look::Node(header, "Glow", {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {150, 150}});
  auto& light = glow.Add<engine::Image>();
  light.SetSprite("common/glow");
  light.SetColor(palette::ricochet);
  light.SetRaycastTarget(false);
  // Made before the badge so that it lies behind it, and kept off until ResetData switches it on
  // at a rank-up.
  glow.SetActive(false);
  panel.startParticle = &glow;
  look::PillParts badge = look::Badge(header, {.place = {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {76, 76}}});
  panel.rankText = &badge.value;
  look::BarParts bar =
      look::Bar(header, {.name = "QuestBar",
                         .maximum = 1,
                         .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {100, 0}, .size = {500, 32}}});
  panel.rankingSlider = &bar.slider;

  engine::Object& view = look::Node(dialog.body, "List", look::Fill());
  // Leaves 100 units free at the top for the header, which is 80 high, and a gap of 20.
  view.Rect()->Fill(0, 0, 0, 100);
  view.Add<engine::RectMask>();
  // A clear ground that takes the pointer, so a drag that begins anywhere on a row (its text, its bars)
  // scrolls the list; the rows' own Claim buttons still take their taps.
  auto& grip = view.Add<engine::Image>();
  grip.SetColor(palette::night.WithAlpha(0));
  auto& scroll = view.Add<engine::ScrollRect>();
  scroll.SetAxes(false, true);
  // The height of 100 is only a start; OnCreate sets it from the number of quests shown.
  engine::Object& content = look::Node(view, "Content", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {600, 100}});
  scroll.SetContent(&content);
  panel.Content = &content;
  panel.list = &scroll;
  for (int kind = 1; kind <= kQuestKinds; ++kind) {
    QuestRowParts parts;
    // Rows hang from the top of the content, each 220 below the one before: kind 3 is at -440. The
    // positions are fixed here, so rows hidden from the end of the list leave no gap.
    engine::Object& row = BuildQuestRow(content,
                                        {.anchor = {0.5f, 1},
                                         .pivot = {0.5f, 1},
                                         .position = {0, -static_cast<float>(kind - 1) * (kRowHeight + kRowGap)},
                                         .size = {590, kRowHeight}},
                                        parts);
    row.SetName("Quest" + std::to_string(kind));
    auto& item = row.Add<QuestItem>();
    item.QuestNumber = kind;
    item.row = parts;
    // The item is a component of the row itself, so the button and the object its callback uses
    // belong to the same row.
    parts.rewardBtn->onClick.AddListener(item, [&item] { item.claim(); });
  }
  look::Button(dialog.actions,
               {.name = "Play", .caption = "Play Block snake", .style = look::Style::Primary, .onClick = [&panel] {
                  panel.PLay();
                }});
  panel.toast.toast = &BuildRewardToast(dialog.panel);
}

}  // namespace

const engine::Template& QuestTemplate() {
  // Built once on first use and kept for the whole run, so the home screen can hold a plain
  // pointer to it.
  static const engine::Template recipe{"Quest", BuildQuest};
  return recipe;
}

}  // namespace home
