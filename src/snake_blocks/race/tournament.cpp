/*
 * Turns the tally after a round into a screen, coins and whether the tournament goes on.
 */
#include "snake_blocks/race/tournament.h"

namespace snake_blocks {

TournamentOutcome TournamentAfter(int round, int wins, int draws, RoundResult result) {
  auto byRound = [result](int win, int draw, int lose) {
    return result == RoundResult::Win ? win : result == RoundResult::Draw ? draw : lose;
  };
  if (round <= 1) return {byRound(0, 8, 4), 0, false, false};
  if (round == 2) {
    // Two wins settle it early, and only this ending raises the level.
    if (wins == 2) return {2, 500, true, true};
    if (wins == 0 && draws == 0) return {6, 0, false, true};
    return {byRound(1, 9, 5), 0, false, false};
  }
  // One win and two draws, an unbeaten run, pay the same as two wins.
  if (wins >= 2 || (wins == 1 && draws == 2)) return {3, 500, false, true};
  if (draws == 3) return {10, 100, false, true};
  return {7, 0, false, true};
}

}  // namespace snake_blocks
