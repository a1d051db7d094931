#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include "platform/geometry.h"

namespace platform {
class Ads;
}

namespace hub_services {

// The one advertising service, over the platform's ads: a bottom banner, an interstitial shown between
// screens with a continuation for when it closes, a rewarded ad with a continuation for the reward, and an
// app-open ad for coming back to the application. Continuations run on the main thread at the start of the
// frame after the ad ends, each at most once, and are dropped when the component that asked is gone.
class AdsController : public engine::Component {
 public:
  using OnAdRewarded = std::function<void()>;
  enum class BannerPosition { Bottom, Top };

  // The live service, or null.
  static AdsController* instance();

  // Settings: a unit left empty is a kind of ad that never loads.
  std::string appId;
  std::string banneradUnitId;
  std::string interstitialadUnitId;
  std::string rewardadUnitId;
  std::string appopenUnitId;
  bool loadinterstitialads = true;  // load one as soon as the service is ready
  bool loadvideoads = true;

  // An interstitial or rewarded ad was put on screen and the application has not yet come back from it.
  bool isAdShowing = false;
  // An app-open ad is on screen.
  bool isShowingAd = false;

  // Runs continuation exactly once: when the shown interstitial ends (or fails to show), or before this
  // returns when none is ready. With an owner, it is dropped if the owner is gone by then.
  void ShowInterstitial(engine::Component* owner, OnAdRewarded continuation);
  // Shows a loaded rewarded ad: onReward runs if the player earns it, else onUnrewarded (may be empty).
  // When none is ready nothing runs and the call returns. Both are dropped once owner is gone.
  void ShowRewardBasedVideo(engine::Component& owner, OnAdRewarded onReward, OnAdRewarded onUnrewarded = {});
  // Whether a rewarded ad is loaded and could be shown now.
  bool IsRewardedReady() const;

  // Replaces any banner by a new one of that size, in the network's units, and shows it.
  void RequestBanner(platform::SizeI size, BannerPosition position);
  // The same with the standard banner.
  void RequestBanner(BannerPosition position = BannerPosition::Bottom);
  void hideBanner();
  void DestroyBanner();
  // A banner was requested and not destroyed.
  bool HasBanner() const { return bannerView; }

  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void RequestAppopenAd();
  void ShowAppopenAdIfAvailable();
  // An app-open ad is loaded and waiting.
  bool IsAdAvailable() const;

  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Continuation {
    engine::Ref<engine::Component> owner;
    bool owned = false;
    OnAdRewarded run;
  };
  platform::Ads* Ads() const;
  // Writes what the network reports beside the shows to the debug log.
  static void ListenToAds(platform::Ads& ads);
  // Queues a continuation for the next frame; it runs only if its owner still lives.
  void RunLater(Continuation continuation);
  static engine::Ref<AdsController>& Slot();

  // The continuations of the interstitial and the rewarded ad now showing; each is cleared when it runs.
  Continuation OnAdInterCallBack;
  Continuation OnAdRewardedCallBack;
  Continuation m_onUnrewarded;    // a rewarded ad closed early
  bool rewardBasedVideo = false;  // the rewarded ad object exists: the service has been set up
  bool bannerView = false;        // a banner was requested and not destroyed
  bool m_interstitial = false;    // an interstitial object exists
};

}  // namespace hub_services
