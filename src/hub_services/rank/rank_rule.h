#pragma once

namespace hub_services {

// The most experience the rank bar holds at a rank: 100 at rank 0, else 100 a rank (100 for a damaged
// rank below 0, and at most the largest int).
int RankBarMaximum(int rank);
// The coins a rank-up dialog pays for reaching rank: 500 up to rank 5, 500 more every five ranks to 2500
// at rank 25, and 5000 from rank 26 on.
int LevelUpCoins(int rank);

}  // namespace hub_services
