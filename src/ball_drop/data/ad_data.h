#pragma once

namespace ball_drop {

// The advertising defaults the game ships with; the offers it makes use their own settings, so nothing reads
// these.
struct AdData {
  int startVideoBalls = 5;
  int countGameVideo = 90;
  int gameVideoBalls = 2;
  int gameBallsTimes = 3;
  int ngsCount = 3;
  int minNgsTim = 30;
  int ngsTim = 120;
  int reviewTim = 1;
  int adOtherGames = -1;
  bool busyAd = true;
  bool banner = true;
  bool gameAv = true;
};

}  // namespace ball_drop
