/*
 * Builds the winding stage map and fills it from the level catalogue and the player's record.
 * UpdateList turns the highest catalogue stage into whole blocks of rows, gives each row object
 * its model, and scrolls near the player's next stage. Each row asks StageAt which number belongs
 * under each button, and SetLevel then reads that stage's state and stars. Row objects must have
 * run OnCreate first, since that finds their parts by name. Block rewards take a separate path:
 * ApplyStarCollections sets the block and its claim state, and OnClaim then pays out for that
 * block.
 */
#include "ricochet/screens/stage_list.h"

#include <algorithm>
#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/level_data.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"

namespace Ricochet {

namespace {

void Show(const engine::Ref<engine::Object>& object, bool visible) {
  if (engine::Object* live = object.Get()) live->SetActive(visible);
}

// The first child of a name anywhere below an object, or null.
engine::Object* FindBelow(engine::Object& parent, const std::string& name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::Object& child = parent.Child(i);
    if (child.Name() == name) return &child;
    // The search goes depth first: a match deep under the first child wins over a direct child
    // that comes later, so names should be unique below the parent.
    if (engine::Object* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

template <class C>
C* FindComponentBelow(engine::Object& parent, const std::string& name) {
  // Only the first object of that name is examined; if it lacks the component the result is null,
  // even when a later namesake has one.
  engine::Object* object = FindBelow(parent, name);
  return object ? object->Get<C>() : nullptr;
}

}  // namespace

void StageColumn::OnCreate() {
  // A button assigned by the template is kept; otherwise the one on this object is used.
  if (!m_stageButton) m_stageButton = GetObject().Get<engine::Button>();
}

void StageColumn::SetLevel(std::int32_t level, std::function<void(std::int32_t)> callback) {
  m_level = level;
  OnSelectCallback = std::move(callback);
  const bool loaded = PlayerManager::Record() != nullptr;
  m_clearInfo = loaded ? PlayerManager::GetClearInfo(level) : nullptr;
  // With no loaded record the state falls back to its zero value, which shows the stage as locked.
  Player::Stage::State state = loaded ? PlayerManager::GetClearState(level) : Player::Stage::State{};
  if (m_stageNumber) m_stageNumber->SetText(std::to_string(level));
  const bool open = static_cast<std::int32_t>(state) != 0;
  // A stage with no record has earned no star.
  const std::int32_t stars = m_clearInfo ? m_clearInfo->m_result : 0;
  Show(m_lockGroup, !open);
  Show(m_clearedGroup, open);
  if (m_stageButton) m_stageButton->SetInteractable(open);
  if (engine::Image* frame = m_frameImage.Get()) frame->SetSprite(FrameSprite(open, stars));
  for (size_t i = 0; i < m_starImage.size(); ++i)
    Show(m_starImage[i], open && stars >= static_cast<std::int32_t>(i) + 1);
  if (m_focusedObject) {
    std::int32_t available = loaded ? PlayerManager::GetAvailableLevel() : 0;
    // The highlight sits on the available level, or one past it once the last level has caught up:
    // available 7 with last 6 marks stage 7, and 7 with 7 marks stage 8. Without a record the
    // result is 0, which no shown stage matches.
    std::int32_t next = available + (loaded && available >= PlayerManager::GetLastLevel() ? 1 : 0);
    m_focusedObject->SetActive(level == next);
  }
  UpdateArrow();
}

// The numbers wind: along a row of five, then up at every fifth stage to the row above, whose numbers run
// the other way.
void StageColumn::UpdateArrow() {
  engine::Object* arrow = m_arrowIndicator.Get();
  if (!arrow) return;
  arrow->SetActive(m_level > 0);
  if (m_level <= 0) return;
  // This must agree with StageAt. Stage 3 turns the arrow -90 towards 4 on its right, 5 points up
  // to 6, 8 turns it 90 towards 9 on its left, and 10 points up to 11.
  const bool upwards = m_level % 5 == 0;
  arrow->GetTransform().SetLocalRotation(upwards ? 0.0f : m_level % 10 <= 4 ? -90.0f : 90.0f);
  if (engine::Object* image = m_arrowImage.Get(); image && image->Rect()) {
    engine::RectTransform& rect = *image->Rect();
    // Only the width differs between the upward and sideways arrows; the height from the template
    // is kept.
    rect.SetSizeDelta({upwards ? 32.0f : 15.0f, rect.SizeDelta().y});
  }
}

void StageColumn::OnClick() {
  // The lock is not tested here; SetLevel enforces it by making the button of a locked stage not
  // interactable.
  if (OnSelectCallback && m_level > 0) OnSelectCallback(m_level);
}

void StageListItemViewsHolder::OnCreate() {
  engine::Object& row = GetObject();
  m_stage = FindBelow(row, "Stage");
  m_group = FindBelow(row, "Group");
  m_cross = FindBelow(row, "Cross");
  // The reward's parts are sought inside the group only, so equal names elsewhere in the row
  // cannot be picked up. A part not found leaves an empty reference, which the later methods test.
  if (engine::Object* group = m_group.Get()) {
    m_groupLabel = FindComponentBelow<engine::Text>(*group, "Group Label");
    m_starSlider = FindComponentBelow<engine::Slider>(*group, "Progress");
    m_starLabel = FindComponentBelow<engine::Text>(*group, "Progress Label");
    if (engine::Object* claim = FindBelow(*group, "Reward")) {
      m_claimButton = claim->Get<engine::Button>();
      m_rewardIndicator = FindBelow(*claim, "Available");
      m_claimedIndicator = FindBelow(*claim, "Claimed");
    }
  }
  m_stageColumns.clear();
  if (engine::Object* stage = m_stage.Get()) {
    std::vector<StageColumn*> columns = stage->GetAllInChildren<StageColumn>(true);
    // The position in this list becomes the column passed to StageAt, so a wrong name order would
    // break the winding.
    std::stable_sort(columns.begin(), columns.end(),
                     [](StageColumn* a, StageColumn* b) { return a->GetObject().Name() < b->GetObject().Name(); });
    for (StageColumn* column : columns)
      m_stageColumns.emplace_back(*column);
  }
}

void StageListItemViewsHolder::SetInfo(const StageListItemModel& model, std::int32_t top,
                                       const std::function<void(std::int32_t)>& callback) {
  m_model = model;
  const bool stage = model.m_mode == StageListItemModel::Mode::Stage;
  // Everything but a stage row's buttons is hidden first, so a row object given another model
  // keeps nothing of its former look.
  Show(m_group, false);
  Show(m_cross, false);
  Show(m_stage, stage);
  if (!stage) return;
  for (size_t c = 0; c < m_stageColumns.size(); ++c) {
    StageColumn* column = m_stageColumns[c].Get();
    if (!column) continue;
    std::int32_t number = StageListAdapter::StageAt(top, model.m_index, static_cast<std::int32_t>(c));
    // StageAt gives 0 for a place without a stage; that button is hidden and keeps its old level
    // unseen.
    column->GetObject().SetActive(number > 0);
    if (number > 0) column->SetLevel(number, callback);
  }
}

std::string StageListItemViewsHolder::GroupKey(std::int32_t first) {
  // Claims are saved under this text, for example STAGE_21 for stages 21 to 40; changing its form
  // would make earlier claims unrecognised.
  return engine::Format("STAGE_{0:n0}", first);
}

void StageListItemViewsHolder::ApplyStarCollections(std::int32_t first) {
  // Remembered for OnClaim, which builds its key from it and does nothing while it is 0.
  m_groupFirst = first;
  std::int32_t sum = 0;
  // Stages without a record add nothing. For first = 21 the sum runs over 21 to 40, and 45 stars
  // fill the slider to 45/60 = 0.75.
  if (PlayerManager::Record())
    for (std::int32_t level = first; level < first + kGroupStages; ++level)
      if (const Player::Stage* record = PlayerManager::GetClearInfo(level)) sum += record->m_result;
  if (engine::Slider* slider = m_starSlider.Get())
    slider->SetValue(static_cast<float>(sum) / static_cast<float>(kGroupStars));
  if (engine::Text* label = m_starLabel.Get()) label->SetText(engine::Format("{0:n0}/{1:n0}", sum, kGroupStars));
  const bool full = sum >= kGroupStars;
  // The claim is looked up only for a full block, so a block short of 60 stars shows neither
  // indicator.
  const bool claimed = full && PlayerManager::Record() && PlayerManager::IsRewardClaimed(GroupKey(first));
  Show(m_rewardIndicator, full && !claimed);
  Show(m_claimedIndicator, full && claimed);
  if (m_claimButton) m_claimButton->SetInteractable(full && !claimed);
}

void StageListItemViewsHolder::OnClaim() {
  const std::string key = GroupKey(m_groupFirst);
  // The saved claim is checked again at the tap, so a second tap cannot pay the same block twice.
  if (m_groupFirst <= 0 || !PlayerManager::Record() || PlayerManager::IsRewardClaimed(key)) return;
  std::optional<Data::Reward> reward =
      ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->GetRandomPageReward() : std::nullopt;
  if (reward) PlayerManager::AddReward(*reward);
  PlayerManager::SaveRewardClaimed(key);
  // One save follows both the reward and the claim mark, so they are stored together, and before
  // the message opens.
  PlayerManager::Save();
  if (reward && QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(*reward));
  Show(m_rewardIndicator, false);
  Show(m_claimedIndicator, true);
  if (m_claimButton) m_claimButton->SetInteractable(false);
}

std::int32_t StageListAdapter::TopStage(std::int32_t catalogueMax) {
  // Integer division drops the incomplete block: 57 becomes 40, and anything below 20 becomes 0,
  // an empty map.
  return std::max(0, catalogueMax) / StageListItemViewsHolder::kGroupStages * StageListItemViewsHolder::kGroupStages;
}

std::int32_t StageListAdapter::StageAt(std::int32_t top, std::int32_t row, std::int32_t column) {
  // Odd rows count up from left to right and even rows count down. With top 20, row 0 is 20 to 16,
  // row 1 is 11 to 15, row 2 is 10 to 6 and row 3 is 1 to 5, so consecutive stages are always
  // neighbours. UpdateArrow relies on top being a multiple of 10.
  std::int32_t stage = row % 2 == 1 ? top - 5 * row - 4 + column : top - 5 * row - column;
  return stage >= 1 && stage <= top ? stage : 0;
}

std::vector<StageListItemModel> StageListAdapter::Rows(std::int32_t catalogueMax) {
  std::vector<StageListItemModel> rows;
  const std::int32_t blocks = std::max(0, catalogueMax) / StageListItemViewsHolder::kGroupStages;
  // Four rows of five make a block of twenty, so a catalogue of 45 gives 2 blocks and 8 rows,
  // matching a top of 40.
  const std::int32_t count = 4 * blocks;
  rows.reserve(static_cast<size_t>(count));
  for (std::int32_t k = 0; k < count; ++k)
    rows.push_back({.m_mode = StageListItemModel::Mode::Stage, .m_index = k, .m_param = {}});
  return rows;
}

std::int32_t StageListAdapter::MaxLevel() const {
  using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;
  // Without a level manager the highest stage is 0, and the map comes out empty.
  return LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(Mode::Stage) : 0;
}

void StageListAdapter::OnStart() {
  UpdateList();
}

void StageListAdapter::UpdateList() {
  const std::int32_t highest = MaxLevel();
  const std::int32_t top = TopStage(highest);
  m_rowList.clear();
  Data = Rows(highest);
  for (const StageListItemModel& model : Data)
    m_rowList.push_back(model.m_index);
  for (size_t r = 0; r < m_holders.size(); ++r) {
    StageListItemViewsHolder* holder = m_holders[r].Get();
    if (!holder) continue;
    holder->GetObject().SetActive(r < Data.size());
    // Each button copies the callback, so OnSelectCallback must be set before this runs and a
    // later change needs another UpdateList.
    if (r < Data.size()) holder->SetInfo(Data[r], top, OnSelectCallback);
  }
  // Open near the player's stage rather than at the top of a long map.
  const std::int32_t next = PlayerManager::Record() ? std::min(top, PlayerManager::GetLastLevel() + 1) : 1;
  std::int32_t focusRow = 0;
  for (std::int32_t row = 0; row < static_cast<std::int32_t>(Data.size()); ++row)
    for (std::int32_t column = 0; column < 5; ++column)
      if (StageAt(top, row, column) == next) focusRow = row;
  JumpToRow(focusRow, false);
}

void StageListAdapter::ScrollToStage(std::int32_t stage) {
  const std::int32_t highest = MaxLevel();
  const std::int32_t row = stage / 5 < highest / 5 ? highest / 5 - stage / 5 - 1 : 0;
  if (row < 0 || row >= static_cast<std::int32_t>(m_rowList.size())) return;
  const auto count = static_cast<std::int32_t>(m_rowList.size());
  // The row aligned is three below the one found, so that rows further down stay in view: row 1
  // puts the lower edge of row 4 at the view's lower edge. The minimum stops at the last row.
  JumpToRow(std::min(count - 1, m_rowList[static_cast<size_t>(row)] + 3), true);
}

// With alignEnd the row's lower edge meets the view's lower edge; otherwise the row is centred.
void StageListAdapter::JumpToRow(std::int32_t row, bool alignEnd) {
  engine::ScrollRect* scroll = m_scroll.Get();
  engine::Object* content = scroll ? scroll->Content() : nullptr;
  const auto rows = static_cast<std::int32_t>(Data.size());
  // The order of the tests matters: content is null whenever scroll is, so the viewport is reached
  // only through a live scroll view.
  if (!content || !content->Rect() || !scroll->Viewport().Rect() || rows < 1) return;
  const float height = content->Rect()->SizeDelta().y;
  // The content's height is shared out over all row objects, shown or not, so it must be sized for
  // all of them with rows of equal height.
  const float rowHeight = height / static_cast<float>(std::max<size_t>(1, m_holders.size()));
  const float view = scroll->Viewport().Rect()->SizeDelta().y;
  const float travel = height - view;
  // Content that fits the view has nowhere to scroll, and a travel of 0 would divide by zero
  // below.
  if (travel <= 0) return;
  const float rowEnd = rowHeight * static_cast<float>(row + 1);
  const float offset = alignEnd ? rowEnd - view : rowEnd - rowHeight / 2 - view / 2;
  // Position 1 is the top and 0 the bottom, hence the subtraction. With height 800, 8 row objects
  // and a view of 300, centring row 5 gives an offset of 600 - 50 - 150 = 400, and 1 - 400/500 =
  // 0.2. The clamp keeps the first and last rows from scrolling past the ends.
  scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(offset / travel, 0.0f, 1.0f));
}

}  // namespace Ricochet
