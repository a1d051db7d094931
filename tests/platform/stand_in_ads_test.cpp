#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/pixels.h"
#include "platform/stand_ins.h"

namespace platform {
namespace {

// Where the card's button is, found by its colour as a player finds it by sight.
std::optional<Vec2> ButtonCentre(const Image& shot) {
  long sx = 0, sy = 0, n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (PixelAt(shot, x, y) == std::array<int, 4>{0x35, 0xD9, 0x9A, 255}) sx += x, sy += y, ++n;
  if (n == 0) return std::nullopt;
  return Vec2{static_cast<float>(sx) / static_cast<float>(n), static_cast<float>(sy) / static_cast<float>(n)};
}

struct Watch {
  AdPolicy policy;
  AdKind kind;
  bool hasUnit;
  double pressAt;  // seconds into the ad at which the player presses its button; negative: never
  bool loads;
  std::optional<AdOutcome> outcome;
  double endsBy;  // the ad is gone by then, and not a step sooner than a tenth of a second before
};

class AdWatch : public ::testing::TestWithParam<Watch> {
 protected:
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.size = {270, 480}, .audio = false});
  std::unique_ptr<Ads> ads = MakeStandInAds();
};

TEST_P(AdWatch, EndsAsThePolicyAndThePlayerSay) {
  const Watch& c = GetParam();
  if (c.hasUnit) ads->SetUnits({{c.kind, "stand-in-unit"}});
  ads->SetPolicy(c.policy);
  ads->Load(c.kind);
  ASSERT_EQ(ads->IsLoaded(c.kind), c.loads);
  int calls = 0;
  std::optional<AdOutcome> outcome;
  bool shown = ads->Show(c.kind, [&](AdOutcome how) { ++calls, outcome = how; });
  ASSERT_EQ(shown, c.loads);
  if (!shown) {
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->IsShowingFullScreen());
    return;
  }
  EXPECT_FALSE(ads->IsLoaded(c.kind));  // watched once; the next must be loaded again
  EXPECT_FALSE(ads->Show(c.kind, [&](AdOutcome) { ++calls; }));
  host->Draw().Clear({0, 0, 0, 255});
  ads->DrawOverlay(host->Draw());
  std::optional<Vec2> button = ButtonCentre(host->Draw().ReadPixels());
  if (!button) FAIL() << "the card shows no button to close it";
  double ended = -1;
  for (int step = 1; step <= 60 && ended < 0; ++step) {
    double now = step * 0.1;
    ads->DrawOverlay(host->Draw());
    bool press = c.pressAt >= 0 && now >= c.pressAt - 1e-9;
    // A press away from the button does nothing, but the card still holds every input.
    ads->Update(0.1, true, {5, 5});
    ads->Update(0, press, *button);
    if (!ads->IsShowingFullScreen()) ended = now;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(outcome, c.outcome);
  EXPECT_LE(ended, c.endsBy + 1e-9);
  EXPECT_GE(ended, c.endsBy - 0.1 - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(StandIn, AdWatch,
                         ::testing::Values(
                             // The player closes it; a rewarded one pays only once its 3 s are up.
                             Watch{AdPolicy::Normal, AdKind::Rewarded, true, 1.0, true, AdOutcome::Closed, 1.0},
                             Watch{AdPolicy::Normal, AdKind::Rewarded, true, 3.0, true, AdOutcome::Rewarded, 3.0},
                             Watch{AdPolicy::Normal, AdKind::Interstitial, true, 0.2, true, AdOutcome::Closed, 0.2},
                             Watch{AdPolicy::Normal, AdKind::AppOpen, true, 0.5, true, AdOutcome::Closed, 0.5},
                             // A kind with no unit never loads, and that is no error.
                             Watch{AdPolicy::Normal, AdKind::Interstitial, false, -1, false, std::nullopt, 0},
                             Watch{AdPolicy::None, AdKind::Rewarded, true, -1, false, std::nullopt, 0},
                             // Driven runs load every kind and end it by themselves.
                             Watch{AdPolicy::Finish, AdKind::Rewarded, false, -1, true, AdOutcome::Rewarded, 3.0},
                             Watch{AdPolicy::Finish, AdKind::Interstitial, false, -1, true, AdOutcome::Closed, 1.0},
                             Watch{AdPolicy::Abandon, AdKind::Rewarded, true, -1, true, AdOutcome::Closed, 0.5},
                             Watch{AdPolicy::Abandon, AdKind::AppOpen, false, -1, true, AdOutcome::Closed, 0.5}));

TEST(StandInAds, ADrivenRunHasEveryKindReadyAndNoneDropsThemAll) {
  std::unique_ptr<Ads> ads = MakeStandInAds();
  ads->Load(AdKind::AppOpen);  // asked for with no unit: nothing
  EXPECT_FALSE(ads->IsLoaded(AdKind::AppOpen));
  ads->SetPolicy(AdPolicy::Finish);
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
    EXPECT_TRUE(ads->IsLoaded(kind));
  ads->SetPolicy(AdPolicy::None);
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
    EXPECT_FALSE(ads->IsLoaded(kind));
}

TEST(StandInAds, NoneDropsWhatWasLoadedAndBannersAreNotFullScreen) {
  std::unique_ptr<Ads> ads = MakeStandInAds();
  ads->SetUnits({{AdKind::Rewarded, "unit"}, {AdKind::Banner, "unit"}});
  ads->Load(AdKind::Rewarded);
  ads->Load(AdKind::Banner);
  EXPECT_FALSE(ads->Show(AdKind::Banner, [](AdOutcome) {}));
  ads->SetPolicy(AdPolicy::None);
  EXPECT_FALSE(ads->IsLoaded(AdKind::Rewarded));
  EXPECT_FALSE(ads->Show(AdKind::Rewarded, [](AdOutcome) {}));
  ads->Load(AdKind::Rewarded);
  EXPECT_FALSE(ads->IsLoaded(AdKind::Rewarded));
}

TEST(StandInAds, TheBannerIsAStripAtTheAskedEdgeOnlyWhenItHasAUnit) {
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.size = {540, 960}, .audio = false});
  Renderer& draw = host->Draw();
  const std::array<int, 4> black{0, 0, 0, 255}, strip{0x23, 0x1E, 0x52, 255};
  auto frame = [&](Ads& ads) {
    draw.Clear({0, 0, 0, 255});
    ads.DrawOverlay(draw);
    return draw.ReadPixels();
  };
  std::unique_ptr<Ads> none = MakeStandInAds();
  none->Load(AdKind::Banner);
  none->ShowBanner(false);
  EXPECT_EQ(PixelAt(frame(*none), 2, 955), black);
  none->SetPolicy(AdPolicy::Finish);  // the banner asked for earlier now loads and shows
  EXPECT_EQ(PixelAt(frame(*none), 2, 955), strip);

  std::unique_ptr<Ads> ads = MakeStandInAds();
  ads->SetUnits({{AdKind::Banner, "unit"}});
  ads->Load(AdKind::Banner);
  ads->ShowBanner(false);
  Image bottom = frame(*ads);
  EXPECT_EQ(PixelAt(bottom, 2, 955), strip);
  EXPECT_EQ(PixelAt(bottom, 2, 5), black);
  EXPECT_EQ(PixelAt(bottom, 2, 960 - 90), black);  // a banner's height: 50 of 320
  ads->ShowBanner(true);
  EXPECT_EQ(PixelAt(frame(*ads), 2, 5), strip);
  ads->HideBanner();
  EXPECT_EQ(PixelAt(frame(*ads), 2, 5), black);
  EXPECT_FALSE(ads->IsShowingFullScreen());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(StandInAds, ReportsFailedLoadsOfItsUnitsAndEveryAdSeenButNoPayment) {
  std::unique_ptr<Ads> ads = MakeStandInAds();
  std::vector<std::string> events;
  ads->SetEvents({.loadFailed = [&](AdKind, const std::string&) { events.emplace_back("failed"); },
                  .impression = [&](AdKind) { events.emplace_back("seen"); },
                  .paid = [&](AdKind, const std::string&, std::int64_t) { events.emplace_back("paid"); }});
  ads->SetUnits({{AdKind::AppOpen, "stand-in-unit"}});
  ads->Load(AdKind::AppOpen);
  ASSERT_TRUE(ads->Show(AdKind::AppOpen, [](AdOutcome) {}));
  ads->SetPolicy(AdPolicy::None);
  ads->Load(AdKind::AppOpen);
  ads->Load(AdKind::Interstitial);  // no unit: never loads, and that is no failure
  EXPECT_EQ(events, (std::vector<std::string>{"seen", "failed"}));
}

TEST(StandInAds, DrawsItsBannerInTheShapeOfTheSizeAskedFor) {
  std::unique_ptr<Ads> ads = MakeStandInAds();
  ads->SetUnits({{AdKind::Banner, "stand-in-unit"}});
  ads->Load(AdKind::Banner);
  ads->ShowBanner(false);
  EXPECT_FLOAT_EQ(ads->BannerArea({540, 960}).h, 540.0f * 50 / 320) << "the standard banner";
  ads->SetBannerSize({300, 100});
  EXPECT_FLOAT_EQ(ads->BannerArea({540, 960}).h, 180);
  EXPECT_FLOAT_EQ(ads->BannerArea({540, 960}).y, 960 - 180);
}

}  // namespace
}  // namespace platform
