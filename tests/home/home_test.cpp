/*
 * Checks the home screen's texts and rules, first as plain functions and then on the built screen.
 * The function tests feed fixed values to the progress text, the countdown, the last-turn parser
 * and the play date. The Home tests register the scenes, load home and act through HomeManager,
 * then read the results from the stored preferences, the player's record, the clipboard or the
 * objects in the scene. Values that the screen reads as it starts have to be stored before Enter.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "home/free_turn_timer.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "home/rank_panel.h"
#include "hub_services/hub_world.h"
#include "hub_services/meta/daily_missions.h"
#include "platform/preferences.h"

namespace home {
namespace {

TEST(RankPanelText, SaysHowFarTheQuestBarIsAndWhenAGameFilledIt) {
  EXPECT_EQ(RankPanel::ProgressText(0, 0), "0% to rank 1");
  // The fraction becomes a percentage and the rank named is the next one: 0.35 at rank 4 reads 35%
  // to rank 5.
  EXPECT_EQ(RankPanel::ProgressText(0.35f, 4), "35% to rank 5");
  // A game result adds its experience to the same progress: 12 fills the bar, and the next claim ranks up.
  EXPECT_EQ(RankPanel::ProgressText(12, 0), "A quest claim reaches rank 1");
}

TEST(FreeTurnTimer, ShowsHoursMinutesAndSecondsAndIsDueOnceAllAreSpent) {
  // The text and the due flag follow from the same hours, minutes and seconds. Fractions are cut
  // off, so 9.5 s reads 09 and half a second already counts as due; a negative rest is due as
  // well.
  struct Case {
    engine::Ticks remaining;
    const char* text;
    bool due;
  };
  const Case cases[] = {
      {9 * engine::kTicksPerSecond + engine::kTicksPerSecond / 2, "00:00:09", false},
      {engine::kTicksPerHour + 2 * engine::kTicksPerMinute + 3 * engine::kTicksPerSecond, "01:02:03", false},
      {engine::kTicksPerSecond / 2, "00:00:00", true},
      {-5 * engine::kTicksPerSecond, "00:00:-5", true},
      {engine::kTicksPerDay + engine::kTicksPerSecond, "00:00:01", false},  // days are not counted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownText(c.remaining), c.text);
    EXPECT_EQ(FreeTurnDue(c.remaining), c.due) << c.text;
  }
  EXPECT_EQ(ParseLastTurn("638777000000000000"), 638777000000000000);
  // Text that is no number and a negative number both give an empty result, which callers treat as
  // no stored turn.
  EXPECT_FALSE(ParseLastTurn("soon"));
  EXPECT_FALSE(ParseLastTurn("-4"));
  // The offset is in minutes, 60 giving +01:00, and the 42 seconds are dropped.
  EXPECT_EQ(hub_services::PlayDateText(engine::ToTicks({2026, 3, 14, 21, 15, 42}).value(), 60),
            "2026-03-14T21:15+01:00");
}

// The home screen with one game, entered as the application enters it.
class Home : public hub_services::testing::HubWorld {
 protected:
  // Init is registered first so that home gets index 1, the number loaded here and again by tests
  // that restart the screen.
  void Enter() {
    Engine().RegisterScene({"Init", [](engine::Scene&) {}, {}});
    Engine().RegisterScene({"home",
                            [](engine::Scene& scene) {
                              HomeConfig config;
                              config.games.push_back({.name = "ClassicSnake", .caption = "Classic snake"});
                              BuildHomeScene(scene, config);
                            },
                            {}});
    Engine().LoadScene(1);
    Frames(2);
    ASSERT_NE(HomeManager::_instance(), nullptr);
  }
  HomeManager& Screen() { return *HomeManager::_instance(); }
  engine::Object* Quit() { return Screen().QuitPrefeb.Get(); }
};

TEST_F(Home, TheFirstStartStoresTheFreeTurnAndTheMissionDateAndEveryStartCounts) {
  Enter();
  std::optional<engine::Ticks> stored = ParseLastTurn(store->GetString(HomeManager::kLastFreeTurn, ""));
  ASSERT_TRUE(stored);
  // The clock moves on during the frames of Enter, so the stored time may differ from the present
  // by up to a second.
  EXPECT_NEAR(static_cast<double>(*stored), static_cast<double>(clock.LocalTicks()), engine::kTicksPerSecond);
  EXPECT_EQ(Record().DmFirsttime(), 1);
  EXPECT_EQ(Record().Daychange(), 1);
  EXPECT_EQ(Record().Playdate(), "2026-03-14T21:15+00:00");
  EXPECT_EQ(Record().Ratecounter(), 1);
  EXPECT_EQ(Engine().FrameCap(), 60);
  // Loading the screen again stands for a second start: the counter rises to 2 while the play date
  // keeps its first value.
  Engine().LoadScene(1);
  Frames(2);
  EXPECT_EQ(Record().Ratecounter(), 2);
  EXPECT_EQ(Record().Playdate(), "2026-03-14T21:15+00:00") << "set once";
}

TEST_F(Home, AnUnreadableLastTurnCountsAsMissing) {
  // Stored before Enter, because the screen reads the last turn as it starts. The bad text has to
  // be replaced by a readable time without an error being raised.
  store->SetString(HomeManager::kLastFreeTurn, "yesterday");
  Enter();
  EXPECT_TRUE(ParseLastTurn(store->GetString(HomeManager::kLastFreeTurn, "")));
  EXPECT_EQ(Engine().CaughtErrors(), 0);
}

TEST_F(Home, TheFreeTurnCountsDownFromTheLastSpin) {
  Enter();
  engine::Object& label = Engine().CreateObject("RewardTime");
  label.MakeRect();
  Screen().RewardTime = &label.Add<engine::Text>();
  // Shortens the interval to 10 s and then restarts it with ResetReward, so the whole countdown
  // fits in the test: 9 s left after one second, and the claim text after 10.1 s.
  Screen().TimerMaxHours = Screen().TimerMaxMinutes = 0;
  Screen().TimerMaxSeconds = 10;
  Screen().ResetReward();
  RunFor(1);
  EXPECT_EQ(Screen().RewardTime->String(), "00:00:09");
  RunFor(9.1);
  EXPECT_EQ(Screen().RewardTime->String(), "Claim Reward!");
  EXPECT_TRUE(Screen()._isFreeTurnAvailable);
}

TEST_F(Home, TheBackKeyClosesTheTopPanelFirstAndOtherwiseOffersToQuit) {
  Enter();
  BackKey();
  ASSERT_TRUE(Quit()->ActiveSelf());
  // The screen finds the panel by its object name, so an empty object with that name is enough to
  // take the back key ahead of the quit panel.
  engine::Object& missions = Engine().CreateObject("DailyMission(Clone)");
  BackKey();
  Frames(1);
  EXPECT_EQ(Engine().Find("DailyMission(Clone)"), nullptr);
  EXPECT_TRUE(Quit()->ActiveSelf()) << "only the missions close";
  (void)missions;
  BackKey();
  EXPECT_FALSE(Quit()->ActiveSelf());
}

TEST_F(Home, ABackKeyFromTheScreenBeforeDoesNotOpenTheQuitPanel) {
  Engine().RegisterScene({"Init", [](engine::Scene&) {}, {}});
  Engine().RegisterScene({"home", [](engine::Scene& scene) { BuildHomeScene(scene, {}); }, {}});
  Engine().LoadScene(1);
  // The load is still pending when this frame runs, so the key belongs to the old scene; home must
  // not see it on its first frame.
  BackKey();  // pressed in the frame that leaves for home
  Frames(2);
  EXPECT_FALSE(Quit()->ActiveSelf());
}

TEST_F(Home, SharingCopiesTheShareTextAndSaysSo) {
  Enter();
  Screen().ShareUs();
  Frames(2);
  EXPECT_EQ(host->Clipboard(), "") << "not before 0.2 s";
  RunFor(0.25);
  EXPECT_TRUE(host->Clipboard().starts_with("Download Pentacade Awesome game from "));
  EXPECT_NE(Engine().Find("Notice"), nullptr);
  RunFor(3);
  EXPECT_EQ(Engine().Find("Notice"), nullptr) << "the notice goes by itself";
}

TEST_F(Home, AHigherGamesServiceScoreRaisesTheRankAndALowerOneDoesNot) {
  Enter();
  // The loaded score acts as a rank and the higher of the two is kept: 3 leaves 4 alone, 9
  // replaces it.
  Record().SetRank(4);
  Screen().OnLocalUserScoreLoaded(3);
  EXPECT_EQ(Record().Rank(), 4);
  Screen().OnLocalUserScoreLoaded(9);
  EXPECT_EQ(Record().Rank(), 9);
}

}  // namespace
}  // namespace home
