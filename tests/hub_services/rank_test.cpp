/*
 * Checks the way from experience to coins: the rank rule, the bar that fills and ranks up, the
 * dialog that pays, and the numbers that count up on the way. RankBarTest builds a bar, its slider
 * and its rank text on a tagged canvas, while the record holds rank, progress and coins. Award
 * starts the fills, each rank-up opens a dialog that pays at once, and the tests let the clock run
 * to see the stages. The figures asserted at set moments therefore depend on the lengths of
 * delays, fills and counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/hub_world.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/rank/rank_rule.h"

namespace hub_services {
namespace {

// A bar holds 100 times the rank, with rank 0 treated as 1. Coins go by the rank reached: 500 more
// for each group of five up to rank 25, so 6 to 10 pay 1000, then a flat 5000.
TEST(RankRule, BarMaximumAndRankUpCoins) {
  EXPECT_EQ(RankBarMaximum(0), 100);
  EXPECT_EQ(RankBarMaximum(1), 100);
  EXPECT_EQ(RankBarMaximum(7), 700);
  // Damaged ranks: one below 0 gets the first bar (not a negative one that every gain crosses), and the
  // largest that the record keeps does not overflow.
  EXPECT_EQ(RankBarMaximum(-5), 100);
  // Times 100 this is far beyond an int, so the result stops at the largest int.
  EXPECT_EQ(RankBarMaximum(999'999'999), std::numeric_limits<int>::max());
  const std::pair<int, int> coins[] = {{1, 500},   {5, 500},   {6, 1000},  {10, 1000}, {11, 1500},
                                       {16, 2000}, {21, 2500}, {25, 2500}, {26, 5000}, {40, 5000}};
  for (auto [rank, paid] : coins)
    EXPECT_EQ(LevelUpCoins(rank), paid) << "rank " << rank;
}

// A result screen's rank bar on a canvas, as a game builds it.
class RankBarTest : public testing::HubWorld {
 protected:
  RankBarTest() {
    engine::Object& canvas = Engine().CreateObject("Canvas");
    canvas.MakeRect();
    canvas.Add<engine::Canvas>();
    // The dialog test below finds the parent for its dialog by this tag.
    canvas.SetTag("MainCanvas");
    engine::Object& barObject = canvas.CreateChild("Bar");
    barObject.MakeRect();
    slider = &barObject.Add<engine::Slider>();
    engine::Object& number = canvas.CreateChild("Rank");
    number.MakeRect();
    rankText = &number.Add<engine::Text>();
    bar = &canvas.Add<RankBar>();
    bar->_rankslider = slider;
    bar->rankNumber = rankText;
    bar->LevelUpPrefeb = &LevelUpTemplate();
  }
  RankBar* bar;
  engine::Slider* slider;
  engine::Text* rankText;
};

TEST_F(RankBarTest, FillsAndRanksUpOnlyPastTheMaximumKeepingTheRest) {
  struct Case {
    int rank;
    float ranking, gain;
    int rankAfter;
    float rankingAfter;
    int coinsPaid;
  };
  // Gain 450 at rank 1: 100 fill the bar and leave 350, 200 fill that of rank 2 and leave 150 at
  // rank 3, paying 500 twice. At rank 24 the maximum is 2400, so 2401 passes it by one.
  const Case cases[] = {
      {0, 60, 40, 0, 100, 0},     // exactly full is not a rank-up
      {0, 60, 45, 1, 5, 500},     // one rank, the rest kept
      {1, 0, 450, 3, 150, 1000},  // two ranks in a row, maximum 100 then 200
      {24, 0, 2401, 25, 1, 2500},
  };
  for (const Case& c : cases) {
    // The record lives through all the cases, so rank, progress and coins are set again and saved
    // before each award.
    Record().fields.Rank = c.rank;
    Record().fields.Ranking = c.ranking;
    Record().fields.Totalgold = 0;
    Record().Save();
    bar->Award(c.gain);
    RunFor(4);
    EXPECT_FALSE(bar->Sliding()) << c.gain;
    EXPECT_EQ(Record().Rank(), c.rankAfter) << c.gain;
    EXPECT_FLOAT_EQ(Record().Ranking(), c.rankingAfter) << c.gain;
    EXPECT_EQ(Record().Totalgold(), c.coinsPaid) << c.gain;
    EXPECT_FLOAT_EQ(slider->Value(), c.rankingAfter) << c.gain;
    EXPECT_FLOAT_EQ(slider->MaxValue(), static_cast<float>(RankBarMaximum(c.rankAfter))) << c.gain;
    EXPECT_EQ(rankText->String(), std::to_string(c.rankAfter));
    // Also keeps a dialog of one case from being found in the next.
    RunFor(5);  // the last dialog closes itself
    EXPECT_EQ(Engine().Find("LevelUp(Clone)"), nullptr);
  }
}

TEST_F(RankBarTest, EachRankUpReplacesTheLastDialogAndPaysAtOnce) {
  Record().SetRank(1);
  bar->Award(450);
  RunFor(1.1);  // the first fill is done: one dialog, paid before its count-up ends
  ASSERT_NE(Engine().Find("LevelUp(Clone)"), nullptr);
  EXPECT_EQ(Record().Totalgold(), 500);
  RunFor(1.5);
  int dialogs = 0;
  Engine().VisitActive([&](engine::Object& object) {
    // A replaced dialog may still be visited until it is removed, so those already marked for
    // destruction are not counted.
    dialogs += object.Name() == "LevelUp(Clone)" && !object.IsDestroying();
    return true;
  });
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Record().Totalgold(), 1000);
}

TEST_F(RankBarTest, TheRankUpDialogCountsFromPlusZeroAndClosesAfterFiveSeconds) {
  Record().SetRank(6);
  // Creating the dialog is enough to pay: the coins are in the record before a single frame has
  // run, while the text still starts at +0.
  engine::Object& dialog = Engine().Instantiate(LevelUpTemplate(), Engine().FindWithTag("MainCanvas"));
  auto* levelUp = dialog.Get<LevelUp>();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_EQ(levelUp->Yourscore->String(), "+0");
  EXPECT_EQ(levelUp->Rankscore->String(), "6");
  EXPECT_EQ(Record().Totalgold(), 1000);
  RunFor(0.5);
  EXPECT_GT(levelUp->score, 0);
  EXPECT_LT(levelUp->score, 1000);
  // 1.1 s in all, enough for the count to end; the 4 s below then pass the five-second life of the
  // dialog.
  RunFor(0.6);
  EXPECT_EQ(levelUp->Yourscore->String(), "+1000");
  RunFor(4);
  EXPECT_EQ(Engine().Find("LevelUp(Clone)"), nullptr);
}

TEST_F(RankBarTest, TheExperienceCounterStepsUpAndATapShowsTheWholeAward) {
  auto& counter = Engine().CreateObject("Counter").Add<ExperienceCounter>();
  engine::Object& label = Engine().CreateObject("Xp");
  label.MakeRect();
  counter.showXp = &label.Add<engine::Text>();
  // An award of 40, with half a second of waiting before the first step.
  counter.Begin(40, 0.5f);
  EXPECT_EQ(counter.showXp->String(), "+0");
  RunFor(0.2);
  Press();  // before the first step: the count still runs, from its start
  // The pointer is released so that the next Press is a new one.
  Frames(1, {{platform::InputEvent::Kind::PointerUp, 10, 10, 0}});
  // One frame less, to make up for the release frame just run, so the clock stands close to 0.6 s.
  RunFor(0.4 - 1.0 / 60);
  EXPECT_TRUE(counter.Counting());
  EXPECT_EQ(counter.showXp->String(), "+3") << "steps at 0.5, 0.53, 0.56 and 0.59 s show 0 to 3";
  RunFor(0.1);
  EXPECT_TRUE(counter.Counting());
  EXPECT_NE(counter.showXp->String(), "+40");
  Press();
  EXPECT_FALSE(counter.Counting());
  EXPECT_EQ(counter.showXp->String(), "+40");

  // A second Begin starts over from +0; with no delay, three steps of 0.03 s are done well within
  // the half second.
  counter.Begin(3, 0);
  RunFor(0.5);
  EXPECT_FALSE(counter.Counting());
  EXPECT_EQ(counter.showXp->String(), "+3");
}

TEST_F(RankBarTest, ACountUpEndsOnItsTarget) {
  auto& count = rankText->GetObject().Add<CountUp>();
  count.text = rankText;
  count.prefix = "Best ";
  count.CountTo(1204);
  EXPECT_EQ(rankText->String(), "Best 0");
  RunFor(0.15);
  EXPECT_GT(count.score, 0);
  RunFor(0.3);
  EXPECT_EQ(rankText->String(), "Best 1,204");
  EXPECT_EQ(count.score, 1204);
  // score has already reached the target here, so LastStep has to keep the number shown before it.
  EXPECT_GT(count.LastStep(), 1000) << "the number of the frame before the end";
  EXPECT_LT(count.LastStep(), 1204);
}

// Each step is the whole part of start + (target - start) * t, exact for amounts a float cannot hold.
TEST(CountSteps, AreTheWholePartOfTheWayCountedAndNeverPassEitherEnd) {
  // 0.999 of 3 is 2.997 and shows 2: a count does not round up to its target early. A t outside 0
  // to 1 is held at the nearer end. 16777217 is 2^24 + 1, the first whole number a float cannot
  // hold, and half of the last span is 323.5, shown as 323.
  struct Case {
    std::int64_t start, target;
    float t;
    std::int64_t shown;
  } cases[] = {{0, 100, 0.6f, 60},
               {0, 3, 0.999f, 2},
               {0, 100, 1, 100},
               {0, 100, 1.5f, 100},
               {0, 100, -0.5f, 0},
               {100, 0, 0.5f, 50},
               {5, 5, 0.3f, 5},
               {16777217, 16777317, 0, 16777217},
               {16777217, 16777317, 0.5f, 16777267},
               {2147483000, 2147483647, 0.5f, 2147483323}};
  for (const Case& c : cases)
    EXPECT_EQ(CountStep(c.start, c.target, c.t), c.shown) << c.start << " to " << c.target << " at " << c.t;
}

// A count over a balance past a float's 24 bits shows every whole number on its way between the two ends,
// in order, and ends on the target exactly.
TEST_F(RankBarTest, ACountUpOverALargeBalanceShowsOnlyWholeNumbersBetweenItsEnds) {
  auto& count = rankText->GetObject().Add<CountUp>();
  count.text = rankText;
  // Show sets the number without counting, and CountTo then starts from it and not from 0.
  count.Show(16777217);
  count.CountTo(16777317);
  std::vector<std::string> shown{rankText->String()};
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    // Frames that repeat a number are skipped, which lets the check below demand a strict rise.
    if (shown.back() != rankText->String()) shown.push_back(rankText->String());
  }
  EXPECT_EQ(shown.front(), "16,777,217");
  EXPECT_EQ(shown.back(), "16,777,317");
  for (size_t i = 1; i < shown.size(); ++i)
    EXPECT_LT(shown[i - 1], shown[i]) << "same width, so in order as texts";
}

TEST_F(RankBarTest, ABarAskedWhereToStartAsksAsItsFirstFillBegins) {
  float start = 0;
  // The callback reads start through a reference, so the answer depends on when the bar asks.
  bar->startFrom = [&start] { return start; };
  bar->Award(40);
  RunFor(0.3);
  start = 20;  // a count-up ends meanwhile
  float first = -1;
  // Goes frame by frame and stops at the first value that is not 0, giving up after 60 frames with
  // first still at -1.
  for (int i = 0; i < 60 && first < 0; ++i) {
    RunFor(1.0 / 60);
    if (slider->Value() != 0) first = slider->Value();
  }
  // Had the bar asked when Award was called, it would have got 0 and the first value seen would be
  // a small one.
  EXPECT_FLOAT_EQ(first, 20);
  RunFor(1);
  // The start moves only where the fill begins; it is not added to the award, so the end is 40 and
  // not 60.
  EXPECT_FLOAT_EQ(slider->Value(), 40);
}

}  // namespace
}  // namespace hub_services
