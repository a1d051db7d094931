#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/hub_world.h"

namespace hub_services {
namespace {

using platform::AdOutcome;

// The continue offer on a canvas, counting what the game heard.
class Offer : public testing::HubWorld {
 protected:
  Offer() {
    canvas = &Engine().CreateObject("Canvas");
    canvas->MakeRect();
    canvas->Add<engine::Canvas>();
    canvas->SetTag("MainCanvas");
    StartAds();
    offer = Engine().Instantiate(ContinueOfferTemplate(), canvas).Get<VideoButton>();
    offer->onContinue = [this] { ++continued; };
    offer->onOfferEnded = [this] { ++ended; };
    Frames(1);
  }
  engine::Object* canvas;
  VideoButton* offer;
  int continued = 0;
  int ended = 0;
};

TEST_F(Offer, CountsFiveStepsOfASecondThenEndsOnce) {
  EXPECT_EQ(Engine().Find("VideoCanvas(Clone)"), &offer->GetObject());
  RunFor(4.5);
  EXPECT_EQ(offer->Seconds, 1);
  EXPECT_EQ(ended, 0);
  RunFor(1);
  EXPECT_EQ(ended, 1);
  RunFor(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(continued, 0);
}

TEST_F(Offer, SkipEndsAtTheNextStepNotAtOnce) {
  RunFor(0.5);
  offer->Skip();
  EXPECT_EQ(ended, 0);
  RunFor(0.6);
  EXPECT_EQ(ended, 1);
}

TEST_F(Offer, CoinsContinueWithExactlyFiveHundredAndShowANoticeBelow) {
  Record().SetTotalgold(499);
  offer->Coin();
  Frames(1);
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(Record().Totalgold(), 499);
  EXPECT_NE(Engine().Find("InsufficentCoin(Clone)"), nullptr);
  RunFor(3.1);
  EXPECT_EQ(Engine().Find("InsufficentCoin(Clone)"), nullptr) << "the notice closes itself";

  Record().SetTotalgold(500);
  offer->Coin();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Record().Totalgold(), 0);
  offer->Coin();
  EXPECT_EQ(continued, 1) << "an offer resolves once";
}

TEST_F(Offer, ARewardEarnedContinuesButOneArrivingAfterTheEndDoesNot) {
  offer->Watchvideo();
  ads.End(AdOutcome::Rewarded);
  Frames(1);
  EXPECT_EQ(continued, 1);
  RunFor(6);
  EXPECT_EQ(ended, 0) << "a continued offer never ends the game";
}

TEST_F(Offer, ARewardAfterTheOfferRanOutChangesNothingAndTheNoticeIsHidden) {
  offer->isOnline = [] { return false; };
  offer->Watchvideo();
  ASSERT_TRUE(offer->offlineNotice->ActiveSelf());
  offer->isOnline = [] { return true; };
  offer->Watchvideo();  // the ad is up; the offer is made to run out beneath it
  offer->Skip();
  RunFor(1.1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(offer->offlineNotice->ActiveSelf());
  ads.End(AdOutcome::Rewarded);
  Frames(2);
  EXPECT_EQ(continued, 0);
}

TEST_F(Offer, AnAbandonedAdLeavesTheCountdownToDecide) {
  offer->Watchvideo();
  ads.End(AdOutcome::Closed);
  Frames(1);
  EXPECT_EQ(continued, 0);
  RunFor(5.5);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace hub_services
