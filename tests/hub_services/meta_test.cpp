/*
 * Checks daily missions, quests, ball skins and the counting of a run against the player record
 * and the preference store. The rules that need no engine are plain tests; the others use Meta,
 * which builds a RunProgress on demand and counts its toasts. A run is driven as RunStarted, then
 * Observe, BlockBroken or PowerCollected, then RunEnded, and results are read back from
 * Record().fields or from store entries. Claim states are integers throughout: 0 is open, 1
 * reached and 2 claimed.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/hub_world.h"
#include "hub_services/meta/ball_skins.h"
#include "hub_services/meta/daily_missions.h"
#include "hub_services/meta/quest_book.h"
#include "hub_services/meta/run_progress.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

TEST(DailyMissionTargets, FollowTheRankTableWithUpperBoundsExcluded) {
  struct Case {
    int rank, scoreLo, scoreHi, lengthLo, lengthHi, plays;
  };
  // Bounds are inclusive, so at rank 0 a score of 199 may be drawn but 200 may not. Rank 21 is
  // past the table: with both bounds 0 the targets must be exactly 0.
  const Case cases[] = {{0, 50, 199, 50, 99, 3},
                        {6, 200, 499, 50, 99, 5},
                        {15, 300, 799, 100, 149, 8},
                        {20, 400, 999, 100, 199, 10},
                        {21, 0, 0, 0, 0, 0}};
  // The seed is fixed, so a failing draw comes back on the next run.
  engine::Random random(3);
  for (const Case& c : cases) {
    for (int draw = 0; draw < 200; ++draw) {
      auto targets = DrawMissionTargets(c.rank, random);
      EXPECT_GE(targets[0], c.scoreLo) << c.rank;
      EXPECT_LE(targets[0], c.scoreHi) << c.rank;
      EXPECT_GE(targets[1], c.lengthLo) << c.rank;
      EXPECT_LE(targets[1], c.lengthHi) << c.rank;
      EXPECT_EQ(targets[2], c.plays) << c.rank;
    }
  }
}

TEST(DailyMissionDates, BothStoredFormsReadAndAnythingElseIsNoDate) {
  // The offset is read past, not applied: 10:15+02:00 stays 10:15 and does not become 08:15.
  EXPECT_EQ(ParsePlayDate("2026-03-01T10:15+02:00"), engine::ToTicks({2026, 3, 1, 10, 15, 0}));
  // MidnightText drops the time of day, so 21:15 on the 14th comes back as the start of the 14th.
  EXPECT_EQ(ParsePlayDate(MidnightText(engine::ToTicks({2026, 3, 14, 21, 15, 0}).value())),
            engine::ToTicks({2026, 3, 14}));
  EXPECT_FALSE(ParsePlayDate(""));
  EXPECT_FALSE(ParsePlayDate("last Tuesday"));
}

TEST(QuestBook, LevelsShownKindsAndTexts) {
  // The level is the rank plus one, held at 20: rank 19 gives 20 and so does rank 30.
  EXPECT_EQ(QuestLevel(5), 6);
  EXPECT_EQ(QuestLevel(19), 20);
  EXPECT_EQ(QuestLevel(30), 20);
  EXPECT_EQ(QuestsShown(0), 8);
  EXPECT_EQ(QuestsShown(13), 14);
  EXPECT_EQ(QuestsShown(40), 14) << "past the table, its last entry";
  // Each target is 100 plus its position, so the numbers in a text tell which positions it reads:
  // kind 3 takes 4, 3, 6 and 5, in that order.
  std::array<int, kQuestEntries> targets{};
  for (int p = 0; p < kQuestEntries; ++p)
    targets[static_cast<size_t>(p)] = 100 + p;
  EXPECT_EQ(QuestText(3, targets), "Break 104 block of life 103 break 106 block of life 105.");
  EXPECT_EQ(QuestText(5, targets), "Make snack length 108");
  EXPECT_EQ(QuestText(10, targets), "Collect 114 bomb powers && Collect 115 speed powers.");
  EXPECT_EQ(ClaimEntry(kClaimbtnid[2] + 1), "MissionDetailsclaimBtn:4") << "quest kind 3 keeps its state under id 4";
}

class Meta : public testing::HubWorld {
 protected:
  platform::PreferenceStore& Prefs() { return *store; }
  // Call once per test: each call adds another RunProgress. The callbacks capture the fixture, and
  // one frame passes before the component is handed out.
  RunProgress& Progress() {
    auto& progress = Engine().CreateObject("Progress").Add<RunProgress>();
    progress.onMissionComplete = [this] { ++missionToasts; };
    progress.onQuestComplete = [this] { ++questToasts; };
    Frames(1);
    return progress;
  }
  int missionToasts = 0, questToasts = 0;
};

TEST_F(Meta, EveryQuestTargetOfTheDataFileIsStoredAndReachable) {
  ASSERT_TRUE(StoreQuestTargets(Engine()));
  EXPECT_EQ(Prefs().GetInt("last_id", 0), kQuestLastId);
  // The default of 0 makes a missing entry fail in the same way as a stored target of 0.
  for (int level = 1; level <= 20; ++level)
    for (int id = 1; id <= kQuestEntries; ++id)
      EXPECT_GT(Prefs().GetInt(TargetEntry(level, id), 0), 0) << level << ":" << id;
  EXPECT_FALSE(Prefs().HasKey(TargetEntry(1, 0))) << "no id 0, so list positions hold ids from 1";
}

TEST_F(Meta, TheFirstDayANewDayAndAnUnreadableDateGetMissionsAndTheSameDayKeepsThem) {
  EXPECT_TRUE(EnsureTodaysMissions(Engine())) << "stored targets of 0 are the first day";
  PlayerRecord first = Record().fields;
  EXPECT_GT(first.DmScore, 0);
  EXPECT_FALSE(EnsureTodaysMissions(Engine()));
  // Set by hand so that the new day has a claim and a play count to clear.
  Record().fields.DmScoreClm = 2;
  Record().fields.DmPlaytimecounter = 2;
  // The clock advances in seconds; this is seven days.
  clock.Advance(7 * 24 * 3600.0);
  EXPECT_TRUE(EnsureTodaysMissions(Engine())) << "a week away counts as a new day";
  EXPECT_EQ(Record().fields.DmScoreClm, 0);
  EXPECT_EQ(Record().fields.DmPlaytimecounter, 0);
  // A date that cannot be parsed counts as a new day, and the call must replace it with one that
  // can, or missions would be drawn anew each time.
  Record().fields.Playdate = "soon";
  EXPECT_TRUE(EnsureTodaysMissions(Engine()));
  EXPECT_TRUE(ParsePlayDate(Record().fields.Playdate));
}

TEST_F(Meta, AReachedMissionIsCompletedOnceAndAClaimedOrEmptyOneNever) {
  PlayerRecord& record = Record().fields;
  // No score is passed in: CompleteMission only moves an open mission with a target above 0 to
  // state 1, and judging whether the target is reached is left to its caller.
  record.DmScore = 50;
  EXPECT_TRUE(CompleteMission(record, Mission::Score));
  EXPECT_EQ(MissionOf(record, Mission::Score).claimbtn, 1);
  EXPECT_FALSE(CompleteMission(record, Mission::Score));
  record.DmScoreClm = 2;
  EXPECT_FALSE(CompleteMission(record, Mission::Score));
  EXPECT_EQ(record.DmScoreClm, 2);
  record.DmLength = 0;
  EXPECT_FALSE(CompleteMission(record, Mission::Length));
}

TEST_F(Meta, ARunCompletesItsMissionsOnceAndCountsOnePlayWhateverTheContinues) {
  RunProgress& progress = Progress();
  Record().fields.DmScore = 30;
  Record().fields.DmLength = 12;
  Record().fields.DmPlaytime = 1;
  progress.RunStarted();
  // Score and length are the run's values so far, while the last argument is the time since the
  // previous call. Scores of 20, 35 and 40 therefore total 40, not 95, and three times 0.5 s make
  // one whole second.
  progress.Observe(20, 10, 0.5f);
  EXPECT_EQ(Record().fields.DmScoreClm, 0);
  progress.Observe(35, 10, 0.5f);
  EXPECT_EQ(Record().fields.DmScoreClm, 1);
  EXPECT_EQ(missionToasts, 1);
  progress.Observe(40, 10, 0.5f);  // going on after a continue: the same run
  EXPECT_EQ(missionToasts, 1);
  progress.RunEnded();
  // A second end without a new start must not count another play.
  progress.RunEnded();
  EXPECT_EQ(Record().fields.DmPlaytimecounter, 1);
  EXPECT_EQ(Record().fields.DmPlaytimeClm, 1);
  EXPECT_EQ(Record().fields.DmLengthClm, 0) << "length 10 of 12";
  EXPECT_EQ(Record().fields.TotalScore, 40);
  EXPECT_EQ(Record().fields.Playtime, 1);
}

// A pause panel reads the music switch, which reloads the record: what the run counted must be stored by then.
TEST_F(Meta, TheScoreAndSecondsARunCountsOutliveTheReloadOfAPause) {
  RunProgress& progress = Progress();
  progress.RunStarted();
  progress.Observe(25, 4, 0.6f);
  progress.Observe(31, 4, 0.6f);  // 1.2 s of play: one whole second counted
  (void)Record().Music();
  EXPECT_EQ(Record().fields.TotalScore, 31);
  EXPECT_EQ(Record().fields.Playtime, 1);
  progress.Observe(31, 4, 0.5f);  // 1.7 s: still one second
  progress.Observe(40, 5, 0.4f);  // 2.1 s
  (void)Record().Music();
  // The 0.2 s left over from the first second is carried on: 0.2 + 0.5 + 0.4 passes the next whole
  // second.
  EXPECT_EQ(Record().fields.TotalScore, 40);
  EXPECT_EQ(Record().fields.Playtime, 2);
}

TEST_F(Meta, QuestsCountTheRunAndTheOneRunKindsWaitForItsEnd) {
  RunProgress& progress = Progress();  // rank 0: level 1, kinds 1 to 8
  // Positions count from 0 and stored ids from 1, hence the + 1.
  auto target = [this](int position) { return static_cast<int>(Prefs().GetInt(TargetEntry(1, position + 1), 0)); };
  progress.RunStarted();
  for (int i = 0; i < target(9); ++i)
    progress.BlockBroken(target(0));  // every block strong enough for kind 1
  // kClaimbtnid is indexed by quest kind minus one and holds ids from 0, so these are kinds 6, 1
  // and 4.
  int destroyId = kClaimbtnid[5] + 1, lifeId = kClaimbtnid[0] + 1, scoreId = kClaimbtnid[3] + 1;
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(destroyId), 0), 1);
  EXPECT_EQ(Prefs().GetInt(CompleteEntry(destroyId), 0), 1);
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(lifeId), 0), 1);
  progress.Observe(target(7), 3, 0);
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(scoreId), 0), 0) << "a one-run score is judged at the end";
  progress.RunEnded();
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(scoreId), 0), 1);
  // A claimed quest stays claimed, and the power quests of higher ranks are not judged at rank 0.
  Prefs().SetInt(ClaimEntry(destroyId), 2);
  progress.RunStarted();
  progress.BlockBroken(1);
  // Two different powers, each counted in a field of its own, so both fields end at 1 rather than
  // one of them at 2.
  progress.PowerCollected(1);
  progress.PowerCollected(0);
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(destroyId), 0), 2);
  // Index 8 is kind 9, one past the eight kinds that rank 0 shows.
  EXPECT_EQ(Prefs().GetInt(ClaimEntry(kClaimbtnid[8] + 1), 0), 0);
  EXPECT_EQ(Record().fields.DPowerNo, 1);
  EXPECT_EQ(Record().fields.MagnetPowerNo, 1);
}

TEST_F(Meta, AStoredBallOutsideTheSkinsIsTheFirstAndOnlyOwnedSkinsCount) {
  Prefs().SetInt("Ball", 12);
  EXPECT_EQ(ChosenBall(Engine()), 0);
  Prefs().SetInt("Ball", -1);
  EXPECT_EQ(ChosenBall(Engine()), 0);
  EXPECT_TRUE(BallOwned(Engine(), 0)) << "the first is free";
  EXPECT_FALSE(BallOwned(Engine(), 3));
  // The entry is named by the skin's number alone, and a stored 0 means owned, not absent.
  Prefs().SetInt("3", 0);
  EXPECT_TRUE(BallOwned(Engine(), 3));
}

TEST_F(Meta, AnOpposingBallWearsTheSkinAfterThePlayersOrTheOneBeforeTheLast) {
  // Sized once and never grown, so the pointers handed to the balls stay valid.
  std::vector<engine::Sprite> skins(kBallSkins);
  auto dressed = [&](int chosen) {
    Prefs().SetInt("Ball", chosen);
    engine::Object& ball = Engine().CreateObject("Enemy");
    auto& renderer = ball.Add<engine::SpriteRenderer>();
    auto& other = ball.Add<Enemy_ChangeSprite>();
    for (engine::Sprite& skin : skins)
      other.allsprite.push_back(&skin);
    // The sprite is chosen during this frame, so the list and the stored choice must be in place
    // before it.
    Frames(1);
    return renderer.GetSprite();
  };
  EXPECT_EQ(dressed(2), &skins[3]);
  EXPECT_EQ(dressed(kBallSkins - 1), &skins[kBallSkins - 2]);
}

}  // namespace
}  // namespace hub_services
