#include "hub_services/dialogs/video_button.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/dialogs/insufficent_coin.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"

namespace hub_services {

engine::Ref<VideoButton>& VideoButton::Slot() {
  static engine::Ref<VideoButton> live;
  return live;
}

VideoButton* VideoButton::instace() {
  return Slot().Get();
}

void VideoButton::OnStart() {
  Slot() = engine::Ref<VideoButton>(*this);
  ShowSeconds();
}

void VideoButton::ShowSeconds() {
  if (Updatetime) Updatetime->SetText(std::to_string(Seconds));
}

void VideoButton::OnUpdate() {
  if (m_resolved) return;
  time += GetEngine().GetTime().deltaTime;
  if (time < interpolationPeriod) return;
  time = 0;
  --Seconds;
  ShowSeconds();
  if (Seconds <= 0) End();
}

bool VideoButton::Resolve() {
  if (m_resolved) return false;
  m_resolved = true;
  if (offlineNotice) offlineNotice->SetActive(false);
  return true;
}

void VideoButton::End() {
  if (!Resolve()) return;
  if (onOfferEnded) onOfferEnded();
}

void VideoButton::Continue() {
  if (!Resolve()) return;
  Pause::pause_is_active = false;
  if (onContinue) onContinue();
}

void VideoButton::Watchvideo() {
  ClickSound();
  if (m_resolved) return;
  if (!isOnline()) {
    if (offlineNotice) offlineNotice->SetActive(true);
    return;
  }
  if (AdsController* ads = AdsController::instance()) ads->ShowRewardBasedVideo(*this, [this] { Continue(); });
}

void VideoButton::Coin() {
  ClickSound();
  if (m_resolved) return;
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  if (record.Totalgold() < kCoinPrice) {
    if (GoldDialog) GetEngine().Instantiate(*GoldDialog, GetEngine().FindWithTag("MainCanvas"));
    return;
  }
  record.SetTotalgold(record.Totalgold() - kCoinPrice);
  Continue();
}

void VideoButton::Skip() {
  ClickSound();
  Seconds = 0;
}

namespace {

void BuildContinueOffer(engine::Object& root) {
  using namespace look;
  Apply(root, Fill());
  auto& offer = root.Add<VideoButton>();
  offer.GoldDialog = &InsufficentcoinTemplate();
  offer.interpolationPeriod = 1;  // a step a second: the player reads the countdown in whole seconds
  DialogParts dialog =
      Dialog(root, {.name = "Dialog", .title = "Continue?", .size = {600, 500}, .onClose = [&offer] { offer.Skip(); }});
  engine::Object& ring = Node(dialog.body, "Countdown", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {150, 150}});
  auto& ringFace = ring.Add<engine::Image>();
  ringFace.SetSprite("common/rank_badge");
  ringFace.SetColor(palette::alert);
  ringFace.SetRaycastTarget(false);
  offer.Updatetime = &Label(ring, {.name = "Seconds", .text = "5", .size = type::kScore, .place = Fill(16)});
  Label(dialog.body, {.name = "Message",
                      .text = "Keep your score and play on.",
                      .size = type::kBody,
                      .colour = palette::muted,
                      .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {500, 48}}});
  engine::Object& notice =
      Node(dialog.body, "Nonet", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, -44}, .size = {500, 40}});
  Label(notice,
        {.name = "Offline", .text = "No connection: try the coins", .size = type::kCaption, .colour = palette::alert});
  notice.SetActive(false);
  offer.offlineNotice = &notice;
  Button(
      dialog.actions,
      {.name = "Video", .caption = "Watch", .icon = "common/icon_video", .style = Style::Primary, .onClick = [&offer] {
         offer.Watchvideo();
       }});
  Button(dialog.actions, {.name = "Coin",
                          .caption = "500",
                          .icon = "common/coin",
                          .tintIcon = false,
                          .style = Style::Accent,
                          .accent = palette::coin,
                          .onClick = [&offer] { offer.Coin(); }});
}

}  // namespace

const engine::Template& ContinueOfferTemplate() {
  static const engine::Template recipe{"VideoCanvas", BuildContinueOffer};
  return recipe;
}

}  // namespace hub_services
