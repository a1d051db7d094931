/*
 * Feeds reports and claims to the achievement manager and checks the points, states, notices and
 * coins that result. Reports enter through IncrementAchievements, which adds, or
 * UpdateAchievements, which sets, and a finished entry is then paid through Claim. The tests that
 * put entries into the record by hand save and load again, so that the manager meets them as it
 * would in a stored record.
 */
#include <gtest/gtest.h>

#include "ricochet/fixture.h"

namespace Ricochet {
namespace {

using State = Player::Achievement::State;

class Achievements : public testing::RicochetWorld {
 protected:
  Achievements() { Load(); }
  // Dereferences the lookup, which is null for an id without an entry. Use it only where the entry
  // must exist, and call FindAchievement directly to check for absence.
  Player::Achievement& Entry(const std::string& id) { return *achievements->FindAchievement(id); }
};

TEST_F(Achievements, ParametersMatchExactlyAndAnEmptyOneMatchesAll) {
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 1, {"stage", "3"});
  EXPECT_EQ(Entry("clear_stage").m_point, 1);
  // The entry for clear_7 appears only with a matching report: null here after stage 3, found and
  // already complete after stage 7 below. clear_stage counts both, so it reaches 2.
  EXPECT_EQ(achievements->FindAchievement("clear_7"), nullptr);
  EXPECT_EQ(achievements->FindAchievement("clear_classic"), nullptr);
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 1, {"stage", "7"});
  EXPECT_EQ(Entry("clear_7").m_state, State::Completion);
  EXPECT_EQ(Entry("clear_stage").m_point, 2);
}

TEST_F(Achievements, ASetReportCanLowerProgressAndAFinishedEntryStops) {
  achievements->UpdateAchievements(AchievementCondition::ACQUIRE, 3, {"launcher", "normal"});
  // An update replaces the point instead of adding to it or keeping the highest: 3 and then 2
  // leaves 2.
  achievements->UpdateAchievements(AchievementCondition::ACQUIRE, 2, {"launcher", "normal"});
  EXPECT_EQ(Entry("ships_normal").m_point, 2);
  // This entry is created apart from the manager's lists, and the shared pointer keeps it alive
  // while the reference is used.
  std::shared_ptr<Player::Achievement> held = Player::Achievement::Create("destroy_all");
  Player::Achievement& destroy = *held;
  destroy.m_point = 97;
  // 97 + 5 would be 102, but the point stops at the goal of 100 and the entry completes. From then
  // on both ways of reporting return false.
  EXPECT_TRUE(destroy.IncrementPoint(5));
  EXPECT_EQ(destroy.m_point, 100);
  EXPECT_EQ(destroy.m_state, State::Completion);
  EXPECT_FALSE(destroy.IncrementPoint(5));
  EXPECT_FALSE(destroy.UpdatePoint(100));
}

TEST_F(Achievements, NoticesShowOneAfterAnother) {
  Player::Achievement& a = Entry("daily_a");
  ASSERT_EQ(a.m_state, State::Progress);
  // One report of ten clears finishes two goals at once. Only the first notice is shown, and the
  // second waits until closeNotice is called.
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 10, {"stage", "7"});
  ASSERT_EQ(shownNotices, (std::vector<std::string>{"clear_stage"}));
  closeNotice();
  EXPECT_EQ(shownNotices, (std::vector<std::string>{"clear_stage", "clear_7"}));
}

TEST_F(Achievements, PlatformGoalsTellTheGamesServiceNotTheNoticeQueue) {
  std::vector<double> told;
  achievements->OnIncrementPlatformAchievement = [&](const Player::Achievement&, double percent) {
    told.push_back(percent);
  };
  // Refused while nobody is signed in. The single 100 in the list at the end also shows that this
  // report told the service nothing.
  EXPECT_FALSE(achievements->IncrementAchievements(AchievementCondition::AD_VIEW, 2));
  achievements->m_isSignedIn = [] { return true; };
  EXPECT_TRUE(achievements->IncrementAchievements(AchievementCondition::AD_VIEW, 2));
  EXPECT_EQ(told, std::vector<double>{100});
  EXPECT_TRUE(shownNotices.empty());
}

TEST_F(Achievements, ClaimPaysOnceAndOnlyWhenComplete) {
  int before = Coins();
  Player::Achievement& daily = Entry("daily_b");
  EXPECT_FALSE(achievements->Claim(daily));
  EXPECT_EQ(Coins(), before);
  // One share completes daily_b. The claim then pays 5 coins and moves the entry to Rewarded, so
  // the second claim is refused and the balance stays at before + 5.
  achievements->IncrementAchievements(AchievementCondition::SHARE, 1);
  ASSERT_TRUE(achievements->Claim(daily));
  EXPECT_EQ(Coins(), before + 5);
  EXPECT_EQ(daily.m_state, State::Rewarded);
  EXPECT_FALSE(achievements->Claim(daily));
  EXPECT_EQ(Coins(), before + 5);
  // A paid daily mission also counts one point towards the group mission.
  EXPECT_EQ(achievements->DailyGroupAchievement->m_point, 1);
}

TEST_F(Achievements, AClaimOpensTheRewardMessageWithTheGoalsRewardOrWithNothing) {
  std::vector<std::optional<Data::Reward>> shown;
  // The hook receives null when a goal pays nothing. The reward is copied, so the checks after the
  // claims do not depend on the pointer staying valid.
  achievements->m_showReward = [&](const Data::Reward* reward) {
    shown.push_back(reward ? std::optional<Data::Reward>(*reward) : std::nullopt);
  };
  achievements->IncrementAchievements(AchievementCondition::SHARE, 1);
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 1, {"classic"});
  ASSERT_TRUE(achievements->Claim(Entry("daily_b")));
  ASSERT_TRUE(achievements->Claim(Entry("clear_classic")));  // a goal that pays nothing
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_TRUE(shown[0].has_value());
  EXPECT_EQ(shown[0]->m_count, 5);
  EXPECT_FALSE(shown[1].has_value());
}

TEST_F(Achievements, AMissionListedTwiceInTheRecordCountsOnce) {
  // A separate object with the same id, not a second pointer to the first, so the duplicate can be
  // recognised only by its id.
  auto twice = std::make_shared<Player::Achievement>(*Record().m_dailyAchievements.back());
  ASSERT_EQ(twice->m_id, "daily_group");
  Record().m_dailyAchievements.push_back(twice);
  PlayerManager::Save();
  Load();
  achievements->IncrementAchievements(AchievementCondition::DAILY_MISSION, 1);
  // One report gives 1 point, not 2, although the record lists the mission twice.
  EXPECT_EQ(achievements->DailyGroupAchievement->m_point, 1);
}

TEST_F(Achievements, MissionsAreTheOptionalGroupsThenEveryCompulsoryOne) {
  const auto* table = Data::GetTable<Data::AchievementTable>();
  auto drawn = table->GenerateDailyAchievements(3);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[2]->m_id, "daily_c");
  // The first two missions are optional draws and must come from different groups; daily_c, in
  // third place, is the compulsory one.
  EXPECT_NE(drawn[0]->m_group, drawn[1]->m_group);
  ASSERT_EQ(Record().m_dailyAchievements.size(), 4u);  // and the group mission
  EXPECT_EQ(Record().m_dailyAchievements.back()->m_id, "daily_group");
  int day = Record().m_achievementsDayOfYear;
  // Moving the local clock on by a whole day makes the next Initialize store the following day.
  clock.SetLocalTicks(clock.LocalTicks() + engine::kTicksPerDay);
  achievements->Initialize(Record());
  EXPECT_EQ(Record().m_achievementsDayOfYear, day + 1);
}

TEST_F(Achievements, AnEntryWhoseRowLeftTheTablesIsKeptAndSkipped) {
  // No table has a row for this id, so the lookup below returns null, yet the entry itself must
  // survive the save and load.
  auto orphan = std::make_shared<Player::Achievement>();
  orphan->m_id = "retired";
  Record().m_normalAchievements.push_back(orphan);
  Record().m_dailyAchievements.push_back(orphan);
  PlayerManager::Save();
  Load();
  EXPECT_EQ(achievements->FindAchievement("retired"), nullptr);
  EXPECT_EQ(Record().m_normalAchievements.back()->m_id, "retired");
  EXPECT_FALSE(achievements->IsReadyToClaim(AchievementCategory::Unknown));
}

}  // namespace
}  // namespace Ricochet
