/*
 * Builds small object trees in code, drives the reward and achievement widgets on them and reads
 * back which texts and objects they show. The tests wire a widget's public fields by hand and call
 * FlushCreated before driving it, so start-up code finds its parts in place. Progress is written
 * straight into the player record and loaded into the achievements manager, which lets a test
 * start from any state without playing. The goal row tests share one wired row, while the list and
 * indicator tests build their own objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/rewards_fixture.h"
#include "ricochet/screens/achievement_indicator.h"
#include "ricochet/screens/achievement_info.h"
#include "ricochet/screens/achievement_list_adapter.h"
#include "ricochet/screens/daily_reward_info.h"
#include "ricochet/screens/reward_info.h"

namespace Ricochet {
namespace {

using State = Player::Achievement::State;

class Widgets : public testing::RewardsWorld {
 protected:
  engine::Text& TextUnder(engine::Object& parent, const char* name) {
    return parent.CreateChild(name).Add<engine::Text>();
  }
  // Adds one entry to the record, then initializes the manager again from the whole record, so
  // goals added by earlier calls stay. The reference returned is what the manager finds under the
  // id, and it is dereferenced unchecked, so the id must be one the manager knows. A second call
  // with the same id would append a second entry.
  Player::Achievement& Progress(const std::string& id, std::int32_t point, State state = State::Progress) {
    auto entry = Player::Achievement::Create(id);
    entry->m_point = point;
    entry->m_state = state;
    Record().m_normalAchievements.push_back(entry);
    achievements->Initialize(Record());
    return *achievements->FindAchievement(id);
  }
};

TEST_F(Widgets, ARewardShowsCoinsAsACountAndItemsByNameWithOrWithoutACountLabel) {
  struct Case {
    Data::Reward reward;
    // Without a count label m_countText stays unset and the name text has to carry the amount too:
    // two bombs read "Bomb x 2" there, but "Bomb" and "x 2" with the label. Coins have no name, so
    // with a label the name object is hidden, and without one the name object shows the amount and
    // the group is hidden.
    bool countLabel;
    std::string name, count;
    bool nameShown, groupShown;
  };
  const Case cases[] = {
      {Data::Reward(Data::RewardType::GamePoint, "", 1500), true, "", "x 1,500", false, true},
      {Data::Reward(Data::RewardType::GamePoint, "", 1500), false, "x 1,500", "", true, false},
      {Data::Reward(Data::RewardType::Item, "bomb", 2), true, "Bomb", "x 2", true, true},
      {Data::Reward(Data::RewardType::Item, "bomb", 2), false, "Bomb x 2", "", true, true},
  };
  for (const Case& c : cases) {
    // A new card for each case, so no text or hidden object carries over from the one before.
    engine::Object& card = engine.CreateObject("Card");
    auto& info = card.Add<RewardInfo>();
    info.m_nameText = &TextUnder(card, "Name");
    engine::Object& group = card.CreateChild("Group");
    info.m_countGroup = &group;
    if (c.countLabel) info.m_countText = &group.Add<engine::Text>();
    engine.FlushCreated();
    info.SetReward(c.reward);
    // A hidden name is not compared, since its leftover text is never seen.
    if (c.nameShown) {
      EXPECT_EQ(info.m_nameText->String(), c.name);
    }
    EXPECT_EQ(info.m_nameText->GetObject().ActiveSelf(), c.nameShown);
    if (c.countLabel) {
      EXPECT_EQ(info.m_countText->String(), c.count);
    }
    EXPECT_EQ(group.ActiveSelf(), c.groupShown);
  }
}

TEST_F(Widgets, ARewardButtonWithoutACallbackDoesNothingAndWithOnePassesTheWidget) {
  engine::Object& card = engine.CreateObject("Card");
  card.Add<engine::Button>();
  auto& info = card.Add<RewardInfo>();
  engine.FlushCreated();
  card.Get<engine::Button>()->onClick.Invoke(engine);  // no callback: nothing happens
  RewardInfo* passed = nullptr;
  // Set only after start-up and a first click, so the second click reaches it only if the widget
  // looks the callback up when clicked.
  info.OnCollectCallback = [&](RewardInfo& widget) { passed = &widget; };
  card.Get<engine::Button>()->onClick.Invoke(engine);
  EXPECT_EQ(passed, &info);
}

TEST_F(Widgets, DayWidgetsCheckTheClaimedDaysAndHighlightTheNextUntilTheCycleEnds) {
  const auto* table = Data::GetTable<Data::DailyRewardTable>();
  std::vector<DailyRewardInfo*> days;
  for (int i = 0; i < 7; ++i) {
    engine::Object& cell = engine.CreateObject("Day" + std::to_string(i + 1));
    auto& day = cell.Add<DailyRewardInfo>();
    day.m_checkedObject = &cell.CreateChild("Checked");
    day.m_focused = &cell.CreateChild("Focus");
    days.push_back(&day);
  }
  engine.FlushCreated();
  // Gives one digit for each day, from either the checked marks or the focus marks. The string's
  // length doubles as the row index: before the third digit it holds two, so the third day gets
  // row 2. Setting the info again on each call makes the widgets read the current m_checkedDays.
  auto shown = [&](bool checked) {
    std::string marks;
    for (DailyRewardInfo* day : days) {
      day->SetDailyInfo(*table->Row(static_cast<int>(marks.size())));
      marks += (checked ? day->m_checkedObject : day->m_focused)->ActiveSelf() ? '1' : '0';
    }
    return marks;
  };
  Record().m_checkedDays = 3;
  EXPECT_EQ(shown(true), "1110000");
  EXPECT_EQ(shown(false), "0001000");
  // Seven claimed days of seven count as a new cycle: nothing is checked and the focus returns to
  // the first day, as with none claimed.
  Record().m_checkedDays = 7;
  EXPECT_EQ(shown(true), "0000000");
  EXPECT_EQ(shown(false), "1000000");
}

class GoalWidgets : public Widgets {
 protected:
  // The fields are wired before FlushCreated and SetInfo is left to each test. The nested
  // RewardInfo gets no labels, because these tests only look at whether its object is active.
  GoalWidgets() {
    engine::Object& row = engine.CreateObject("Goal");
    info = &row.Add<AchievementInfo>();
    info->m_titleText = &TextUnder(row, "Title");
    info->m_progressText = &TextUnder(row, "Progress");
    info->m_progressBar = &row.CreateChild("Bar").Add<engine::Slider>();
    info->m_claimButton = &row.CreateChild("Claim").Add<engine::Button>();
    info->m_rewardInfo = &row.CreateChild("Reward").Add<RewardInfo>();
    info->m_claimableMarker = &row.CreateChild("Claimable");
    info->m_rewardedMarker = &row.CreateChild("Rewarded");
    engine.FlushCreated();
  }
  // The row is dereferenced unchecked, so the id must exist in the table.
  const Data::Achievement& Row(const char* id) { return *Data::GetTable<Data::AchievementTable>()->FindRow(id); }
  AchievementInfo* info = nullptr;
};

TEST_F(GoalWidgets, AGoalShowsItsProgressAndOnlyACompleteOneCanBeClaimedThroughItsCallback) {
  Progress("destroy_all", 50);
  // The callback fails the test if it ever runs, which is how the OnClaim call below proves that
  // an unfinished goal refuses the claim.
  info->SetInfo(Row("destroy_all"), [](Player::Achievement&) { FAIL() << "not complete"; });
  EXPECT_EQ(info->m_progressText->String(), "50/100");
  EXPECT_FLOAT_EQ(info->m_progressBar->Value(), 0.5f);
  EXPECT_FALSE(info->m_claimButton->Interactable());
  EXPECT_FALSE(info->m_claimableMarker->ActiveSelf());
  info->OnClaim();

  Player::Achievement& done = Progress("clear_7", 1, State::Completion);
  int claims = 0;
  // Claiming happens inside the callback, not in the row: the manager moves the entry to Rewarded,
  // so the second OnClaim finds nothing complete and the count stays at 1.
  info->SetInfo(Row("clear_7"), [&](Player::Achievement& entry) {
    ++claims;
    achievements->Claim(entry);
  });
  EXPECT_TRUE(info->m_claimButton->Interactable());
  EXPECT_TRUE(info->m_claimableMarker->ActiveSelf());
  info->OnClaim();
  info->OnClaim();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(done.m_state, State::Rewarded);
  // No SetInfo follows the claim, so the row has to have refreshed its marker and button by
  // itself.
  EXPECT_TRUE(info->m_rewardedMarker->ActiveSelf());
  EXPECT_FALSE(info->m_claimButton->Interactable());
}

TEST_F(GoalWidgets, WithoutACallbackOrARewardNothingDeadOrEmptyIsShown) {
  Player::Achievement& done = Progress("clear_classic", 1, State::Completion);
  // The goal is complete, yet with a null callback its button is hidden altogether rather than
  // disabled, and OnClaim must leave the state alone.
  info->SetInfo(Row("clear_classic"), nullptr);
  EXPECT_FALSE(info->m_claimButton->GetObject().ActiveSelf());
  EXPECT_FALSE(info->m_rewardInfo->GetObject().ActiveSelf());
  info->OnClaim();
  EXPECT_EQ(done.m_state, State::Completion);
  EXPECT_EQ(info->m_titleText->String(), "ach_classic");  // no text in the table: the id
}

TEST_F(Widgets, TheListLeadsWithClaimableGoalsThenByProgressAndEndsWithClaimedOnes) {
  auto* table = Data::GetTable<Data::AchievementTable>();
  table->FindRow("grade_3")->m_order = 0;                  // hidden
  table->FindRow("ships_normal")->m_required = "clear_7";  // shown once clear_7 is claimed
  Progress("clear_stage", 1);
  Progress("destroy_all", 50);
  Progress("clear_classic", 1, State::Completion);
  // A view three rows high over a list of four and then five goals.
  engine::Object& canvas = engine.CreateObject("ListCanvas");
  canvas.MakeRect().SetSizeDelta({600, 1000});
  canvas.Add<engine::Canvas>();
  engine::Object& view = canvas.CreateChild("List");
  view.MakeRect().SetSizeDelta({600, 440});
  auto& scroll = view.Add<engine::ScrollRect>();
  engine::Object& content = view.CreateChild("Content");
  content.MakeRect();
  scroll.SetContent(&content);
  auto& list = view.Add<AchievementListAdapter>();
  list.m_list = view.Add<engine::RecyclingList>();
  // Rows start at 0, 160, 320 and 480, so a view 440 high reaches into the third row and ends
  // before the fourth. That is why three row objects are expected below.
  list.m_rowHeight = 150;
  list.m_rowSpacing = 10;
  // The rows get no labels or buttons, since only the goal each one holds is read back.
  list.m_rowTemplate = {"Row", [](engine::Object& row) {
                          row.MakeRect();
                          row.Add<AchievementInfo>();
                        }};
  list.SetCategory(AchievementCategory::Normal);
  EXPECT_TRUE(list.Goals().empty());  // not on screen yet: it fills itself when first shown
  engine.FlushCreated();
  Frames(1);
  auto order = [&] {
    std::vector<std::string> ids;
    for (const Data::Achievement* goal : list.Goals())
      ids.push_back(goal->m_id);
    return ids;
  };
  // The rows in view show the first goals, in order.
  auto shown = [&] {
    std::vector<std::string> ids;
    for (AchievementInfo* row : list.Rows())
      ids.push_back(row->Row()->m_id);
    return ids;
  };
  // The claimable goal leads, then come 0.5 for 50 of 100, 0.1, and clear_7 with no progress at
  // all.
  EXPECT_EQ(order(), (std::vector<std::string>{"clear_classic", "destroy_all", "clear_stage", "clear_7"}));
  // Claiming clear_7 does two things to the order: it sends that goal to the end and lets
  // ships_normal in, making five goals.
  Progress("clear_7", 1, State::Rewarded);
  list.UpdateList();
  // The default ship already counts one of the five ships: 0.2 is further along than 0.1.
  EXPECT_EQ(order(),
            (std::vector<std::string>{"clear_classic", "destroy_all", "ships_normal", "clear_stage", "clear_7"}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"clear_classic", "destroy_all", "ships_normal"}));
  // Only the rows in view are made, and scrolling reuses them for the goals that come in.
  EXPECT_EQ(view.GetAllInChildren<AchievementInfo>(true).size(), 3u);
  // Index 2 starts at 320, and the content is 790 high, so the view can scroll there without being
  // stopped by the end. It then covers the last three of the five goals.
  list.m_list->ScrollTo(2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"ships_normal", "clear_stage", "clear_7"}));
  list.UpdateList();
  EXPECT_EQ(shown().front(), "clear_classic");  // a refill starts at the top
  EXPECT_EQ(view.GetAllInChildren<AchievementInfo>(true).size(), 3u);
}

TEST_F(Widgets, AnIndicatorShowsWhileAGoalOfItsCategoryWaitsToBeClaimed) {
  engine::Object& button = engine.CreateObject("Button");
  // This indicator keeps its default category and must light for clear_7, while the one set to
  // Daily must stay dark for the same goal.
  auto& any = button.Add<AchievementIndicator>();
  any.m_indicators.emplace_back(button.CreateChild("Any"));
  auto& daily = button.Add<AchievementIndicator>();
  daily.m_category = AchievementCategory::Daily;
  daily.m_indicators.emplace_back(button.CreateChild("Daily"));
  engine.FlushCreated();
  EXPECT_FALSE(any.m_indicators[0]->ActiveSelf());
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 1, {"stage", "7"});
  EXPECT_TRUE(any.m_indicators[0]->ActiveSelf());
  EXPECT_FALSE(daily.m_indicators[0]->ActiveSelf());
  // Neither indicator is called directly, so the claim alone has to turn the light off.
  achievements->Claim(*achievements->FindAchievement("clear_7"));
  EXPECT_FALSE(any.m_indicators[0]->ActiveSelf());
}

}  // namespace
}  // namespace Ricochet
