#pragma once

namespace snake_blocks {

enum class RoundResult { Win, Draw, Lose };

// What a tournament shows after a round: one of its eleven screens, the coins it pays, whether the race
// level goes up, and whether the tournament is over.
struct TournamentOutcome {
  int screen = 0;
  int coins = 0;
  bool upgrade = false;
  bool over = false;
};
// round counts the rounds played with this one; wins and draws include it.
TournamentOutcome TournamentAfter(int round, int wins, int draws, RoundResult result);

}  // namespace snake_blocks
