#include "hub_services/rank/rank_rule.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hub_services {

int RankBarMaximum(int rank) {
  // A stored rank below 0 is damage, not a rank: its bar is the first one, so it cannot rank up for free. A
  // huge one must not overflow.
  if (rank <= 0) return 100;
  std::int64_t maximum = std::int64_t{rank} * 100;
  return static_cast<int>(std::min<std::int64_t>(maximum, std::numeric_limits<int>::max()));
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
