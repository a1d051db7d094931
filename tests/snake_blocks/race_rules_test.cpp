// Tournament screens and payouts, and the computer's choice of column.
#include <gtest/gtest.h>

#include "snake_blocks/race/easiest_column.h"
#include "snake_blocks/race/tournament.h"

namespace snake_blocks {
namespace {

// Plays a tournament of results and returns the last outcome and the coins paid.
TournamentOutcome Play(std::initializer_list<RoundResult> results, int& coins, bool& upgraded) {
  int round = 0, wins = 0, draws = 0;
  TournamentOutcome outcome;
  coins = 0, upgraded = false;
  for (RoundResult result : results) {
    // Rounds count from 1, and the tallies take in the result just played before TournamentAfter
    // is asked.
    round += 1;
    wins += result == RoundResult::Win;
    draws += result == RoundResult::Draw;
    outcome = TournamentAfter(round, wins, draws, result);
    // Coins add up over the rounds and an upgrade sticks once given, so a payout in the wrong
    // round still shows in the totals.
    coins += outcome.coins, upgraded = upgraded || outcome.upgrade;
    if (outcome.over) break;
  }
  return outcome;
}

TEST(Tournament, ScreensAndPayouts) {
  using R = RoundResult;
  // The screen and over belong to the last round played, the coins and upgrade to the whole run.
  // Win, Draw, Win ends with round 3, 2 wins and 1 draw: screen 3 and 500 coins, but no upgrade,
  // which two straight wins do give.
  struct Case {
    std::initializer_list<RoundResult> results;
    int screen = 0, coins = 0;
    bool upgrade = false, over = false;
  } const cases[] = {
      {{R::Win}, 0, 0, false, false},
      {{R::Draw}, 8, 0, false, false},
      {{R::Lose}, 4, 0, false, false},
      {{R::Win, R::Win}, 2, 500, true, true},
      {{R::Lose, R::Lose}, 6, 0, false, true},
      {{R::Lose, R::Win}, 1, 0, false, false},
      {{R::Win, R::Draw}, 9, 0, false, false},
      {{R::Win, R::Lose}, 5, 0, false, false},
      {{R::Win, R::Draw, R::Win}, 3, 500, false, true},
      {{R::Win, R::Draw, R::Draw}, 3, 500, false, true},
      {{R::Draw, R::Draw, R::Draw}, 10, 100, false, true},
      {{R::Draw, R::Lose, R::Win}, 7, 0, false, true},
  };
  for (const Case& c : cases) {
    int coins = 0;
    bool upgraded = false;
    TournamentOutcome outcome = Play(c.results, coins, upgraded);
    EXPECT_EQ(outcome.screen, c.screen);
    EXPECT_EQ(coins, c.coins);
    EXPECT_EQ(upgraded, c.upgrade);
    EXPECT_EQ(outcome.over, c.over);
  }
}

TEST(Waypoint, TakesTheLowestSlotNearestTheColumn) {
  // Slots -2..2; hidden ones count 0.
  EXPECT_EQ(EasiestColumn({3, 0, 5, 0, 4}, -2, 2, 2), 1);
  // The zeros at -1 and 1 are the lowest values. From column -2 they lie 1 and 3 away, so -1 wins.
  EXPECT_EQ(EasiestColumn({3, 0, 5, 0, 4}, -2, 2, -2), -1);
  EXPECT_EQ(EasiestColumn({3, 0, 5, 0, 4}, -2, 2, 0), -1);  // a tie goes to the first
  EXPECT_EQ(EasiestColumn({3, 0, 5, 0, 4}, 1, 2, 2), 1);
  // Only slots 0 to 2 are looked at, so the 2 at slot -2 is ignored; the three sevens tie and the
  // column itself is nearest.
  EXPECT_EQ(EasiestColumn({2, 7, 7, 7, 7}, 0, 2, 0), 0);
  // The value decides before the distance: 2 at slot -2 beats the nearer 7 and 9, and the 1 at
  // slot 1 is out of range.
  EXPECT_EQ(EasiestColumn({2, 7, 9, 1, 7}, -2, 0, 0), -2);
}

}  // namespace
}  // namespace snake_blocks
