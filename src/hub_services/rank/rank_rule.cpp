#include "hub_services/rank/rank_rule.h"

namespace hub_services {

int RankBarMaximum(int rank) {
  return rank == 0 ? 100 : rank * 100;
}

int LevelUpCoins(int rank) {
  if (rank <= 5) return 500;
  if (rank <= 10) return 1000;
  if (rank <= 15) return 1500;
  if (rank <= 20) return 2000;
  if (rank <= 25) return 2500;
  return 5000;
}

}  // namespace hub_services
