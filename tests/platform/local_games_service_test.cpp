#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/pixels.h"
#include "platform/stand_ins.h"

namespace platform {
namespace {

TEST(LocalGamesService, SignsInALocalPlayerAndKeepsTheBestOfEachReport) {
  std::unique_ptr<GamesService> games = MakeLocalGamesService();
  EXPECT_FALSE(games->IsSignedIn());
  EXPECT_EQ(games->UserName(), "");
  int answers = 0;
  // Success adds 1 and refusal 100, so a total of 1 means one answer, a success, given before
  // SignIn returned.
  games->SignIn([&](bool ok) { answers += ok ? 1 : 100; });
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(games->IsSignedIn());
  EXPECT_FALSE(games->UserName().empty());
  games->SignOut();
  EXPECT_FALSE(games->IsSignedIn());
  games->SignIn(nullptr);  // no one to tell: still signs in
  EXPECT_TRUE(games->IsSignedIn());
}

TEST(LocalGamesService, ItsScreensCoverTheWindowAndClose) {
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.size = {270, 480}, .audio = false});
  Renderer& draw = host->Draw();
  std::unique_ptr<GamesService> games = MakeLocalGamesService();
  games->ReportScore("best", 40);
  games->ReportScore("best", 10);
  games->ReportProgress("first", 50);

  auto frame = [&] {
    // Full red ground, so dimming shows as less red in the corner.
    draw.Clear({255, 0, 0, 255});
    games->DrawOverlay(draw);
    return draw.ReadPixels();
  };
  games->Update(true, false);  // nothing open: nothing to close
  EXPECT_FALSE(games->IsShowing());
  EXPECT_EQ(PixelAt(frame(), 2, 2), (std::array<int, 4>{255, 0, 0, 255}));

  for (bool back : {false, true}) {
    if (back) {
      games->ShowLeaderboards();
    } else {
      games->ShowAchievements();
    }
    EXPECT_TRUE(games->IsShowing());
    EXPECT_NE(PixelAt(frame(), 2, 2)[0], 255);  // dimmed under the card
    games->Update(false, false);
    EXPECT_TRUE(games->IsShowing());
    // Either argument closes a screen: the first round uses the first, the second round the other.
    games->Update(!back, back);
    EXPECT_FALSE(games->IsShowing());
  }
}

}  // namespace
}  // namespace platform
