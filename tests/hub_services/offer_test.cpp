#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/hub_world.h"
#include "hub_services/look/button.h"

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

// The ring in the countdown runs down with it, between the steps too: half the five seconds leaves half a ring.
TEST_F(Offer, TheRingEmptiesWithTheSecondsLeft) {
  ASSERT_TRUE(offer->timeLeft);
  RunFor(2.5);
  EXPECT_EQ(offer->Updatetime->String(), "3");
  EXPECT_NEAR(offer->timeLeft->Value(), 0.5f, 0.02f);
  engine::Object* ring = Engine().Find("Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_NEAR(ring->Get<engine::Image>()->FillAmount(), 0.5f, 0.02f);
}

// The row holds only what can be taken: the coins always, at their price, and the video, last and as the main
// button, only while one is ready; without it the coins take the whole row.
TEST_F(Offer, TheVideoIsTheMainWayAndIsShownOnlyWhileOneIsReady) {
  engine::Object* video = Engine().Find("Video");
  engine::Object* coin = Engine().Find("Coin");
  ASSERT_TRUE(video && coin);
  ASSERT_TRUE(video->ActiveSelf());
  const auto face = [](engine::Object& button) { return button.Get<engine::Image>()->GetColor(); };
  EXPECT_EQ(face(*video), look::FaceOf(look::Style::Primary, {}));
  EXPECT_EQ(face(*coin), look::FaceOf(look::Style::Secondary, {}));
  EXPECT_GT(video->Rect()->AnchoredPosition().x, coin->Rect()->AnchoredPosition().x) << "the main way comes last";
  EXPECT_EQ(coin->GetInChildren<engine::Text>()->String(), "500");

  ads.available = false;  // the ad is watched and abandoned, and no other loads
  offer->Watchvideo();
  ads.End(AdOutcome::Closed);
  Frames(2);
  EXPECT_FALSE(video->ActiveSelf());
  const float row = coin->Parent()->Rect()->Size().x;
  EXPECT_FLOAT_EQ(coin->Rect()->Size().x, row);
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
