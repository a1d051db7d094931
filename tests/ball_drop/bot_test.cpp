/*
 * Plays whole seeded games with random aiming and checks the ball bookkeeping around every volley.
 * The test body starts each game, then alternates volleys with occasional restarts; when the
 * result panel appears, the bot either revives the same game or goes on to a new one. The fixture
 * drives the real panels and field frame by frame, so each helper waits for its screen to settle
 * before it touches the next. An ASSERT leaves only the helper it stands in, so the loops also
 * poll HasFailure to stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ball_drop/data/game_user.h"
#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/top_widget.h"
#include "ball_drop/screens/pause_panels.h"
#include "ball_drop_world.h"
#include "engine/support/random.h"

namespace ball_drop {
namespace {

// Counts the object itself and everything below it: a root with two childless children gives 3.
size_t CountObjects(const engine::Object& object) {
  size_t count = 1;
  for (const auto& child : object.Children())
    count += CountObjects(*child);
  return count;
}

struct BotCase {
  const char* name;
  platform::SizeI window;
  int games;
};

// A bot that aims at random plays seeded games to their results, with restarts, revives and fast-forward.
class Bot : public testing::BallDropWorld, public ::testing::WithParamInterface<BotCase> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so the window can be read this
  // early.
  Bot() : BallDropWorld(GetParam().window) {}

  // Every ball is somewhere the game knows of, inside the field.
  void ExpectBallsAccounted(const char* when) {
    GameSingle& field = Field();
    ASSERT_EQ(field.missedBalls, 0) << when;
    ASSERT_EQ(field.LiveBallCount(), field.controlBalls) << when;
    for (DotWidget* dot : field.dotsParent->GetAllInChildren<DotWidget>()) {
      engine::Vec2 at = dot->WorldPosition();
      ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << when;
      ASSERT_LT(std::abs(at.x), 3.7f) << when;
      ASSERT_GT(at.y, -7.0f) << when;
    }
  }

  // Plays one volley: aims, fires and waits for every ball to come back. False once the game is over.
  bool PlayVolley(engine::RandomGenerator& bot) {
    GameSingle& field = Field();
    // Aiming may stay locked because the game has ended, so the result panel also ends this wait.
    // The limit of 30 seconds is 1800 simulated frames, not wall-clock time.
    bool ready = RunUntil([&] { return !field.lockTouch || Shown(Manager().passPanel); }, 30);
    EXPECT_TRUE(ready) << "aiming never unlocked";
    if (!ready || Shown(Manager().passPanel) || field.status != Game::PLAYSTATUS::RUN) return false;
    ExpectBallsAccounted("before a volley");
    EXPECT_EQ(field.topWidget->HeldCount(), field.controlBalls) << "every ball waits in the chute's lists";
    // A draw of 0 aims at x = -3.5 and a draw of 350 at x = 0; for y, 0 gives -6 and 600 gives 0.
    float x = static_cast<float>(bot.Below(700)) / 100.0f - 3.5f;
    float y = static_cast<float>(bot.Below(900)) / 100.0f - 6.0f;
    TapAim({x, y});
    if (bot.Below(4) == 0) {
      // The outcome of the wait is ignored on purpose: a volley may finish without the button
      // showing, so its state is read again before the press.
      RunUntil([&] { return Panel().fastGo->ActiveSelf(); }, 8);
      if (Panel().fastGo->ActiveSelf()) Panel().OnFast();
    }
    bool ended = RunUntil([&] { return !field.topWidget->isShot; }, 240);
    EXPECT_TRUE(ended) << "a volley of " << field.controlBalls << " balls never ended";
    if (!ended) return false;
    ExpectBallsAccounted("after a volley");
    // Reports failures recorded inside ExpectBallsAccounted too, since its ASSERTs cannot return
    // from here.
    return !::testing::Test::HasFailure();
  }

  void Restart() {
    Panel().OnPause();
    ASSERT_TRUE(RunUntil([&] { return Shown(Manager().pausePanel); }, 2));
    dynamic_cast<PausePanel&>(*Manager().pausePanel).OnRestart();
    // The ad has to be ended by hand before the wait for the play screen.
    ads.End(platform::AdOutcome::Closed);  // the interstitial before a new game
    ASSERT_TRUE(RunUntil([&] { return BackOnThePlayScreen(); }, 2)) << "the restart never ended";
  }
  // The switch back to the play screen has played out.
  bool BackOnThePlayScreen() {
    return Shown(Manager().gamePanel) && !Panel().isEnd && !Shown(Manager().pausePanel) && !Shown(Manager().passPanel);
  }

  // At the result: revive by video when it is offered and the bot wants to, else go on.
  void Finish(engine::RandomGenerator& bot, int& revives) {
    PassPanel& result = *PassPanel::instance();
    ASSERT_TRUE(RunUntil([&] { return !result.isEnd; }, 6)) << "the result never became usable";
    // The offer is tested first, so no random number is drawn when there is no revive button.
    if (result.reviveBtn->ActiveSelf() && bot.Below(2) == 0) {
      result.watchVideo();
      ads.End(platform::AdOutcome::Rewarded);
      ++revives;
      ASSERT_TRUE(RunUntil([&] { return BackOnThePlayScreen(); }, 2)) << "the revive leads back to the game";
      ASSERT_FALSE(Field().isNewGame);
      // A revived game needs this touch to run again. The go-on path leaves it out, because the
      // test's outer loop gives it when the next game starts.
      Panel().OnTouchStart();
      return;
    }
    result.OnGoOn();
    ads.End(platform::AdOutcome::Closed);
    ASSERT_TRUE(RunUntil([&] { return BackOnThePlayScreen(); }, 2));
  }
};

TEST_P(Bot, EveryVolleyEndsAndNoBallIsLost) {
  StartAds();
  Enter();
  int games = 0, volleys = 0, revives = 0, restarts = 0;
  // BOT_GAMES replaces the number of games per window. Too small a number can fail the checks at
  // the end, which need at least one revive and one restart.
  const char* asked = std::getenv("BOT_GAMES");
  int target = asked ? std::atoi(asked) : GetParam().games;
  while (games < target && !HasFailure()) {
    engine::RandomGenerator bot;
    // Game 0 seeds the bot with 1 and the shared generator with 1000, game 3 with 4 and 1003, so a
    // failing game can be named by its index.
    bot.Seed(static_cast<std::uint64_t>(games) + 1);
    random.InitState(games + 1000);
    Panel().OnTouchStart();
    ASSERT_EQ(Field().status, Game::PLAYSTATUS::RUN);
    bool over = false;
    for (int volley = 0; volley < 400 && !over && !HasFailure(); ++volley) {
      bool playing = Field().status == Game::PLAYSTATUS::RUN && !Panel().isEnd;
      // At least one loop pass comes before a restart. A restart uses up one of the 400 passes but
      // is not counted as a volley, and neither generator is reseeded.
      if (volley > 0 && playing && bot.Below(40) == 0) {
        Restart();
        ++restarts;
        Panel().OnTouchStart();
        continue;
      }
      over = !PlayVolley(bot);
      ++volleys;
      if (over && !HasFailure() && Shown(Manager().passPanel)) {
        Finish(bot, revives);
        // Only a revived, running game goes on in this loop; anything else moves on to the next
        // seed.
        over = !Field().isNewGame && Field().status == Game::PLAYSTATUS::RUN ? false : true;
      }
    }
    ASSERT_TRUE(over) << "game " << games << " never ended";
    ++games;
    if (std::getenv("BOT_PROGRESS"))
      std::fprintf(stderr, "game %d: %d volleys so far, frame %ld, %zu objects, %d on the bus\n", games, volleys,
                   Engine().GetTime().frameCount, CountObjects(*root), Field().BusSize());
  }
  EXPECT_GT(revives, 0);
  EXPECT_GT(restarts, 0);
  RecordProperty("volleys", volleys);
  std::printf("%s: %d games, %d volleys, %d revives, %d restarts\n", GetParam().name, games, volleys, revives,
              restarts);
}

// 200 games in all in an optimised build; an unoptimised one, ten times slower, plays a sample of them.
#ifdef NDEBUG
constexpr int kGames = 100;
#else
constexpr int kGames = 10;
#endif
// The case name becomes part of the test's name, so it has to be unique and free of characters
// such as a colon.
INSTANTIATE_TEST_SUITE_P(Screens, Bot,
                         ::testing::Values(BotCase{"tall16by9", {720, 1280}, kGames},
                                           BotCase{"tall21by9", {720, 1680}, kGames}),
                         [](const ::testing::TestParamInfo<BotCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ball_drop
