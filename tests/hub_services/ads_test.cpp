/*
 * Drives AdsController over the fake ads of HubWorld, where a request loads at once if the kind
 * has a unit and ads are on, and a shown ad stays up until the test ends it. The usual path is to
 * start the service, ask for a show, end the ad with a chosen outcome and run frames before
 * looking at the result. Counters captured by reference tell how often each continuation ran, so a
 * repeated call fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_services/ads/ads_controller.h"
#include "hub_services/hub_world.h"
#include "platform/log.h"

namespace hub_services {
namespace {

using platform::AdKind;
using platform::AdOutcome;

class Ads : public testing::HubWorld {
 protected:
  engine::Component& Owner() { return Engine().CreateObject("Screen").Add<engine::Component>(); }
};

TEST_F(Ads, AnInterstitialThatIsNotReadyRunsItsContinuationBeforeReturningAndIsRequested) {
  ads.available = false;
  AdsController& service = StartAds();
  // Counted from here because starting the service may already have asked for an interstitial.
  int before = ads.loads[AdKind::Interstitial];
  int ran = 0;
  service.ShowInterstitial(nullptr, [&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ads.loads[AdKind::Interstitial], before + 1);

  // With no unit the kind never loads, which is no error and never blocks the caller.
  AdsController::instance()->GetObject().Destroy();
  Frames(1);
  // With ads on again, the missing unit is the only thing left that can keep the interstitial from
  // loading.
  ads.available = true;
  AdsController& noUnit = StartAds(false);
  noUnit.ShowInterstitial(nullptr, [&] { ++ran; });
  EXPECT_EQ(ran, 2);
}

TEST_F(Ads, AShownInterstitialGoesOnOnceWhenItEndsHoweverItEnds) {
  AdsController& service = StartAds();
  // Both outcomes run on one service, so the second round also relies on the first having loaded a
  // new ad.
  for (AdOutcome outcome : {AdOutcome::Closed, AdOutcome::Failed}) {
    int ran = 0;
    engine::Component& owner = Owner();
    service.ShowInterstitial(&owner, [&] { ++ran; });
    EXPECT_TRUE(service.isAdShowing);
    Frames(2);
    EXPECT_EQ(ran, 0) << "the game waits under the ad";
    ads.End(outcome);
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ads.IsLoaded(AdKind::Interstitial)) << "the next one is loaded";
  }
}

TEST_F(Ads, AContinuationWhoseOwnerIsGoneIsDropped) {
  AdsController& service = StartAds();
  int ran = 0;
  engine::Component& owner = Owner();
  service.ShowInterstitial(&owner, [&] { ++ran; });
  // Destroyed while the ad is still up: the owner is alive when the show is asked for and gone
  // when it ends.
  owner.GetObject().Destroy();
  Frames(1);
  ads.End(AdOutcome::Closed);
  Frames(2);
  EXPECT_EQ(ran, 0);
}

TEST_F(Ads, ARewardedAdPaysOnlyWhenEarnedAndIsLoadedAgainAfterARewardOrAFailedShow) {
  AdsController& service = StartAds();
  engine::Component& owner = Owner();
  int paid = 0, unpaid = 0;
  ASSERT_TRUE(service.IsRewardedReady());
  service.ShowRewardBasedVideo(
      owner, [&] { ++paid; }, [&] { ++unpaid; });
  EXPECT_FALSE(service.IsRewardedReady());
  ads.End(AdOutcome::Closed);
  Frames(1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(unpaid, 1);
  EXPECT_FALSE(service.IsRewardedReady()) << "an abandoned ad is not loaded again at once";
  // Nothing is loaded here, so this show cannot start; its request for the next ad is what makes
  // the check below true.
  service.ShowRewardBasedVideo(owner, [&] { ++paid; });
  Frames(1);
  EXPECT_EQ(paid, 0);
  ASSERT_TRUE(service.IsRewardedReady()) << "the show that found none asked for the next";

  service.ShowRewardBasedVideo(
      owner, [&] { ++paid; }, [&] { ++unpaid; });
  ads.End(AdOutcome::Rewarded);
  Frames(3);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(unpaid, 1);
  EXPECT_TRUE(service.IsRewardedReady()) << "an earned reward loads the next";

  // Turning ads off blocks new loads but keeps the ad already loaded, so the next show still pays
  // and brings the count to 2, while the load after it yields nothing.
  ads.available = false;
  service.ShowRewardBasedVideo(owner, [&] { ++paid; });
  ads.End(AdOutcome::Rewarded);
  Frames(1);
  EXPECT_EQ(paid, 2) << "loaded before ads went away";
  service.ShowRewardBasedVideo(owner, [&] { ++paid; });
  Frames(1);
  EXPECT_EQ(paid, 2) << "none ready: nothing is paid";
}

TEST_F(Ads, ComingBackFromAnAdShowsNoAppOpenAdButComingBackFromTheBackgroundDoes) {
  AdsController& service = StartAds();
  service.appopenUnitId = "open";
  // SetUnits replaces the whole map, so the other two kinds are named again; one left out could no
  // longer load.
  ads.SetUnits({{AdKind::AppOpen, "open"}, {AdKind::Interstitial, "i"}, {AdKind::Rewarded, "r"}});
  service.RequestAppopenAd();
  service.RequestInterstitial();
  service.ShowInterstitial(nullptr, [] {});
  Engine().SetApplicationPaused(true);
  // The ad ends before the resume, so looking for an ad on screen at that moment would find none;
  // the service has to remember why the game was paused.
  ads.End(AdOutcome::Closed);
  Engine().SetApplicationPaused(false);
  EXPECT_TRUE(service.IsAdAvailable()) << "still waiting";
  EXPECT_FALSE(service.isAdShowing);

  Engine().SetApplicationPaused(true);
  Engine().SetApplicationPaused(false);
  EXPECT_TRUE(service.isShowingAd);
  EXPECT_EQ(ads.showing, AdKind::AppOpen);
}

TEST_F(Ads, WhatTheNetworkReportsOfTheAppOpenAdAndAFailedInterstitialReachesTheLog) {
  StartAds();
  std::vector<std::string> lines;
  int id = platform::AddLogListener([&](const platform::LogLine& line) {
    if (line.level == platform::LogLevel::Debug) lines.push_back(line.text);
  });
  // These callbacks are the ones the service handed to the fake, so it must be started before they
  // are called.
  ads.events.loadFailed(AdKind::AppOpen, "no fill");
  ads.events.impression(AdKind::AppOpen);
  ads.events.paid(AdKind::AppOpen, "EUR", 1250);
  ads.events.loadFailed(AdKind::Interstitial, "timed out");
  platform::RemoveLogListener(id);
  EXPECT_EQ(lines, (std::vector<std::string>{"Failed to load the ad. (reason: no fill)", "Recorded ad impression",
                                             "Received paid event. (currency: EUR, value: 1250",
                                             "Reward based video ad is not ready yet timed out"}));
}

TEST_F(Ads, ABannerIsRequestedInTheSizeAskedForAndTheStandardOneByDefault) {
  AdsController& service = StartAds();
  // Starting the service is enough to set this size, before the test asks for a banner itself.
  EXPECT_EQ(ads.bannerSize.w, 320);
  EXPECT_EQ(ads.bannerSize.h, 50);
  service.RequestBanner({300, 250}, AdsController::BannerPosition::Bottom);
  EXPECT_EQ(ads.bannerSize.w, 300);
  EXPECT_EQ(ads.bannerSize.h, 250);
  EXPECT_TRUE(ads.banner);
}

}  // namespace
}  // namespace hub_services
