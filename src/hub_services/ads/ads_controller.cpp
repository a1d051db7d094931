/*
 * Keeps one ad service for the run and turns the platform's loads, shows and outcomes into
 * continuations for the rest of the program. OnCreate claims the slot; OnStart hands over the unit
 * ids and listeners, then asks for the first ads. Showing an interstitial or rewarded ad stores
 * what the caller wants done; when the ad ends, the platform's callback takes that out, queues it
 * through RunLater and may ask for the next ad. The callbacks hold a Ref to the controller and do
 * nothing once it is gone. The shows also set isAdShowing, which OnApplicationPause uses up on the
 * next return to the application.
 */
#include "hub_services/ads/ads_controller.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "platform/log.h"
#include "platform/stand_ins.h"

namespace hub_services {

// A function-local static is built on first use, so it depends on no start-up order. It is
// returned by reference because OnCreate and OnDestroy write to it.
engine::Ref<AdsController>& AdsController::Slot() {
  static engine::Ref<AdsController> live;
  return live;
}

AdsController* AdsController::instance() {
  return Slot().Get();
}

platform::Ads* AdsController::Ads() const {
  return GetEngine().GetServices().ads;
}

void AdsController::OnCreate() {
  if (AdsController* live = Slot().Get(); live && live != this) {
    GetObject().Destroy();  // one service for the whole run: a second "Init" brings a copy
    return;
  }
  Slot() = engine::Ref<AdsController>(*this);
  // Only an object without a parent is asked to outlive scene loads.
  if (!GetObject().Parent()) GetEngine().KeepAcrossLoads(GetObject());
}

void AdsController::OnStart() {
  platform::Ads* ads = Ads();
  // The IsDestroying test stops a copy that OnCreate has just destroyed from setting units and
  // events over those of the live service.
  if (!ads || GetObject().IsDestroying()) return;
  std::map<platform::AdKind, std::string> units;
  // An empty id leaves its kind out of the map: with only the banner and rewarded ids filled in,
  // SetUnits gets two entries.
  auto unit = [&](platform::AdKind kind, const std::string& id) {
    if (!id.empty()) units[kind] = id;
  };
  unit(platform::AdKind::Banner, banneradUnitId);
  unit(platform::AdKind::Interstitial, interstitialadUnitId);
  unit(platform::AdKind::Rewarded, rewardadUnitId);
  unit(platform::AdKind::AppOpen, appopenUnitId);
  ads->SetUnits(std::move(units));
  // Set before the first request below, so that a load failing at once is still logged.
  ListenToAds(*ads);
  // Until this is true, ShowRewardBasedVideo and IsRewardedReady refuse, whatever the platform has
  // loaded.
  rewardBasedVideo = true;
  if (loadinterstitialads) RequestInterstitial();
  if (loadvideoads) RequestRewardBasedVideo();
  RequestBanner(platform::kStandardBanner, BannerPosition::Bottom);
  RequestAppopenAd();
}

// The handlers capture nothing, so they do not depend on how long this component lives.
void AdsController::ListenToAds(platform::Ads& ads) {
  platform::AdEvents events;
  events.loadFailed = [](platform::AdKind kind, const std::string& reason) {
    if (kind == platform::AdKind::Interstitial) platform::LogDebug("Reward based video ad is not ready yet " + reason);
    if (kind == platform::AdKind::AppOpen)
      platform::LogDebug(engine::Format("Failed to load the ad. (reason: {0})", reason));
  };
  events.impression = [](platform::AdKind kind) {
    if (kind == platform::AdKind::AppOpen) platform::LogDebug("Recorded ad impression");
  };
  events.paid = [](platform::AdKind kind, const std::string& currency, std::int64_t micros) {
    if (kind == platform::AdKind::AppOpen)
      platform::LogDebug(engine::Format("Received paid event. (currency: {0}, value: {1}", currency, micros));
  };
  ads.SetEvents(std::move(events));
}

void AdsController::RunLater(Continuation continuation) {
  // An empty function, such as an omitted onUnrewarded, ends here and queues nothing.
  if (!continuation.run) return;
  engine::Engine& engine = GetEngine();
  // The closure holds the engine and not this controller, so queued work does not need the
  // controller to be alive still.
  engine.Post([&engine, continuation = std::move(continuation)] {
    // The owned flag tells two null owners apart: with owned false nobody was named and the work
    // runs; with owned true the owner has died and it is dropped.
    if (continuation.owned && !continuation.owner) return;  // whoever asked has gone: nothing to resume
    engine.Guard("ad continuation", continuation.run);
  });
}

void AdsController::ShowInterstitial(engine::Component* owner, OnAdRewarded continuation) {
  Continuation pending{owner, owner != nullptr, std::move(continuation)};
  platform::Ads* ads = Ads();
  if (ads && m_interstitial && ads->IsLoaded(platform::AdKind::Interstitial)) {
    engine::Ref<AdsController> self(*this);
    // Copied, not moved: if Show returns false, pending must still hold the function for the
    // direct call below.
    OnAdInterCallBack = pending;
    bool shown = ads->Show(platform::AdKind::Interstitial, [self](platform::AdOutcome) {
      // Closed, watched or failed to show: the caller goes on in every case.
      if (!self) return;
      // The exchange empties the field before the work is queued, so a later ending cannot run the
      // same continuation again.
      self->RunLater(std::exchange(self->OnAdInterCallBack, {}));
      self->RequestInterstitial();
    });
    if (shown) {
      isAdShowing = true;
      return;
    }
  }
  // This runs inside the call, so a caller must be ready for its continuation before
  // ShowInterstitial returns. Pause::Home, with no ad ready, has its scene load requested at this
  // point.
  if (pending.run && (!pending.owned || pending.owner)) pending.run();
  platform::LogDebug("Interstitial is not ready yet");
  RequestInterstitial();
}

void AdsController::ShowRewardBasedVideo(engine::Component& owner, OnAdRewarded onReward, OnAdRewarded onUnrewarded) {
  platform::Ads* ads = Ads();
  if (ads && rewardBasedVideo && ads->IsLoaded(platform::AdKind::Rewarded)) {
    engine::Ref<AdsController> self(*this);
    OnAdRewardedCallBack = {&owner, true, std::move(onReward)};
    m_onUnrewarded = {&owner, true, std::move(onUnrewarded)};
    bool shown = ads->Show(platform::AdKind::Rewarded, [self](platform::AdOutcome outcome) {
      if (!self) return;
      // Both fields are emptied before one is chosen, so the one not used cannot linger until the
      // next ad.
      Continuation rewarded = std::exchange(self->OnAdRewardedCallBack, {});
      Continuation unrewarded = std::exchange(self->m_onUnrewarded, {});
      if (outcome == platform::AdOutcome::Rewarded) {
        // Wrapping an empty function would give a non-empty one that throws when called, hence the
        // test. The wrapper makes the log line follow the reward itself.
        if (rewarded.run)
          rewarded.run = [run = std::move(rewarded.run)] {
            run();
            platform::LogDebug("gghhhdhhfghhfd");
          };
        self->RunLater(std::move(rewarded));
      } else {
        self->RunLater(std::move(unrewarded));
      }
      // The next one loads after a reward earned or a show that failed; after one abandoned, the next press
      // finds none ready and asks for it then.
      if (outcome != platform::AdOutcome::Closed) self->RequestRewardBasedVideo();
    });
    if (shown) {
      isAdShowing = true;
      return;
    }
  }
  platform::LogDebug("Reward based video ad is not ready yet");
  if (rewardBasedVideo) RequestRewardBasedVideo();
}

bool AdsController::IsRewardedReady() const {
  platform::Ads* ads = Ads();
  return ads && rewardBasedVideo && ads->IsLoaded(platform::AdKind::Rewarded);
}

void AdsController::RequestBanner(platform::SizeI size, BannerPosition position) {
  platform::Ads* ads = Ads();
  if (!ads) return;
  // The old banner must go before bannerView is set again, and the size is given before the load
  // that is to use it.
  DestroyBanner();
  bannerView = true;
  ads->SetBannerSize(size);
  ads->Load(platform::AdKind::Banner);
  ads->ShowBanner(position == BannerPosition::Top);
}

void AdsController::RequestBanner(BannerPosition position) {
  RequestBanner(platform::kStandardBanner, position);
}

void AdsController::hideBanner() {
  // bannerView stays true here, so HasBanner still answers true for a hidden banner; DestroyBanner
  // is what clears it.
  if (bannerView && Ads()) Ads()->HideBanner();
}

void AdsController::DestroyBanner() {
  if (!bannerView) return;
  // Hide first: hideBanner does nothing once bannerView is false.
  hideBanner();
  bannerView = false;
}

void AdsController::RequestInterstitial() {
  if (!Ads()) return;
  // Set when the load is asked for, not when it arrives, which is why ShowInterstitial also checks
  // IsLoaded.
  m_interstitial = true;
  Ads()->Load(platform::AdKind::Interstitial);
}

void AdsController::RequestRewardBasedVideo() {
  if (Ads()) Ads()->Load(platform::AdKind::Rewarded);
}

void AdsController::RequestAppopenAd() {
  if (Ads()) Ads()->Load(platform::AdKind::AppOpen);
}

bool AdsController::IsAdAvailable() const {
  platform::Ads* ads = Ads();
  return ads && ads->IsLoaded(platform::AdKind::AppOpen);
}

void AdsController::ShowAppopenAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  engine::Ref<AdsController> self(*this);
  bool shown = Ads()->Show(platform::AdKind::AppOpen, [self](platform::AdOutcome outcome) {
    if (!self) return;
    self->isShowingAd = false;
    platform::LogDebug(outcome == platform::AdOutcome::Failed ? "Failed to present the ad (reason: not shown)"
                                                              : "Closed app open ad");
    self->RequestAppopenAd();
  });
  if (!shown) return;
  platform::LogDebug("Displayed app open ad");
  isShowingAd = true;
  // Coming back from this ad is a return from an ad too, not a reason to show another.
  isAdShowing = true;
}

void AdsController::OnApplicationPause(bool paused) {
  if (paused) return;
  // One shown ad excuses one return. After an interstitial the first resume clears the flag and
  // shows nothing; the next resume may show an app-open ad.
  if (isAdShowing) {
    isAdShowing = false;
    return;
  }
  ShowAppopenAdIfAvailable();
}

void AdsController::OnDestroy() {
  // A destroyed copy is not the one in the slot, so its end leaves the live service registered.
  if (Slot().Get() == this) Slot().Reset();
}

}  // namespace hub_services
