/*
 * Offers to continue a game for a video or for coins while a countdown runs. OnUpdate takes
 * Seconds down and calls End at zero, while Watchvideo and Coin lead to Continue. End and Continue
 * both pass through Resolve, which lets just the first of them through, so at most one of
 * onOfferEnded and onContinue runs, and only once. The builder wires the buttons, the countdown
 * and the offline notice to the component.
 */
#include "hub_services/dialogs/video_button.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/dialogs/insufficent_coin.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/dialogs/video_way.h"
#include "hub_services/look/choice_dialogs.h"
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
  // Remembers the full length, since Seconds itself shrinks; ShowTimeLeft divides by it.
  m_steps = Seconds;
  ShowSeconds();
  ShowTimeLeft();
}

void VideoButton::ShowTimeLeft() {
  // A length of zero or less would make the division below meaningless.
  if (!timeLeft || m_steps <= 0) return;
  // Smoothly between steps, so the ring runs down with the figure in it.
  const float step = interpolationPeriod > 0 ? time / interpolationPeriod : 0;
  // With 5 steps of 1 s, a quarter second in gives (5 - 0.25) / 5 = 0.95. The end of a step, (5 -
  // 1) / 5, equals the start of the next, 4 / 5, so the ring does not jump.
  timeLeft->SetValueWithoutNotify((static_cast<float>(Seconds) - step) / static_cast<float>(m_steps));
}

void VideoButton::ShowSeconds() {
  if (Updatetime) Updatetime->SetText(std::to_string(Seconds));
}

void VideoButton::OnUpdate() {
  if (m_resolved) return;
  time += GetEngine().GetTime().deltaTime;
  ShowTimeLeft();
  if (time < interpolationPeriod) return;
  // Reset to zero, not reduced by the period: one long frame counts as a single step, and the time
  // beyond it is not carried over.
  time = 0;
  --Seconds;
  ShowSeconds();
  ShowTimeLeft();
  // Tests for zero or less because Skip leaves Seconds at 0 and the step that follows takes it to
  // -1.
  if (Seconds <= 0) End();
}

bool VideoButton::Resolve() {
  if (m_resolved) return false;
  // Set before either caller runs its callback, so a callback that comes back into End or Continue
  // is turned away.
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
  // Cleared before onContinue, so the game's own code already finds the pause flag down.
  Pause::pause_is_active = false;
  if (onContinue) onContinue();
}

void VideoButton::Watchvideo() {
  ClickSound();
  if (m_resolved) return;
  if (!isOnline()) {
    if (offlineNotice) offlineNotice->SetActive(true);
    // The offer stays open and its countdown goes on, so the coins can still be used.
    return;
  }
  // No second continuation is passed: a video closed early leaves the offer as it was. Naming this
  // component as owner drops the reward function, which captures it, once the offer is gone.
  if (AdsController* ads = AdsController::instance()) ads->ShowRewardBasedVideo(*this, [this] { Continue(); });
}

void VideoButton::Coin() {
  ClickSound();
  if (m_resolved) return;
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  // Having exactly kCoinPrice is enough and leaves 0. With less, the notice opens in its default
  // coin wording and the offer stays open.
  if (record.Totalgold() < kCoinPrice) {
    if (GoldDialog) GetEngine().Instantiate(*GoldDialog, GetEngine().FindWithTag("MainCanvas"));
    return;
  }
  // m_resolved was checked above, so the Continue below gets through Resolve, and coins are not
  // taken for an offer already settled.
  record.SetTotalgold(record.Totalgold() - kCoinPrice);
  Continue();
}

void VideoButton::Skip() {
  ClickSound();
  // Does not end the offer itself: OnUpdate does so when the current step runs out, at most about
  // one interpolationPeriod later.
  Seconds = 0;
}

namespace {

void BuildContinueOffer(engine::Object& root) {
  using namespace look;
  Apply(root, Fill());
  auto& offer = root.Add<VideoButton>();
  offer.GoldDialog = &InsufficentcoinTemplate();
  offer.interpolationPeriod = 1;  // a step a second: the player reads the countdown in whole seconds
  ContinueParts dialog = ContinueDialog(root, {.message = "Keep your score and play on.",
                                               .seconds = std::to_string(offer.Seconds),
                                               .paid = {{.name = "Coin",
                                                         .caption = std::to_string(VideoButton::kCoinPrice),
                                                         .icon = "common/coin",
                                                         .onClick = [&offer] { offer.Coin(); }}},
                                               .free = {.name = "Video",
                                                        .caption = "Watch",
                                                        .icon = "common/icon_video",
                                                        .onClick = [&offer] { offer.Watchvideo(); }},
                                               .onGiveUp = [&offer] { offer.Skip(); }});
  offer.Updatetime = dialog.countdown.seconds;
  offer.timeLeft = &dialog.countdown.left;
  dialog.dialog.actions.Add<VideoWay>().way = &dialog.free->root;
  // Without a connection the video cannot play: the notice, Nonet's first child, stands over the message
  // on the card's own face until the offer ends.
  engine::Object& holder = Node(dialog.message.GetObject(), "Nonet", Fill());
  // Watchvideo and Resolve switch this child alone on and off; its holder stays active throughout.
  engine::Object& notice = Node(holder, "Offline", Fill());
  notice.Add<engine::Image>().SetColor(palette::panel);
  Label(notice,
        {.name = "Text", .text = "No connection: try the coins", .size = type::kBody, .colour = palette::alert});
  notice.SetActive(false);
  offer.offlineNotice = &notice;
}

}  // namespace

// Instances share this one recipe, which is built on the first call.
const engine::Template& ContinueOfferTemplate() {
  static const engine::Template recipe{"VideoCanvas", BuildContinueOffer};
  return recipe;
}

}  // namespace hub_services
