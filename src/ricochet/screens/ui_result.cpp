/*
 * Shows how a round ended and turns the player's choice into the next step. The shared OnOpen
 * reads the arguments and hides the buttons, and the derived results add their counters, stars or
 * payout around it. RevealButtons later brings the buttons in and enables the back key. A choice
 * is stored in m_closeType before Close, and OnClose acts on it, so replay, lobby and next level
 * share one exit.
 */
#include "ricochet/screens/ui_result.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/support/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/particle_system_player.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/ui/group_alpha.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/widgets/progressive_point.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

namespace {
void Music(bool on) {
  if (auto* sound = hub_services::SoundManager::_inter()) {
    if (on)
      sound->soundOnn();
    else
      sound->soundOff();
  }
}
// An effect without a player component counts as playing for as long as it is active.
bool StillPlaying(engine::Object& effect) {
  auto* player = effect.Get<Marmote::Vfx::ParticleSystemPlayer>();
  return effect.ActiveSelf() && (!player || player->IsPlaying());
}
}  // namespace

void UIResult::OnOpen() {
  UILayer::OnOpen();
  m_adverstising = false;
  m_choiceMade = false;
  // Home is the default, so a layer closed without a choice leads to the lobby.
  m_closeType = CloseType::Home;
  const auto& arguments = Arguments();
  if (const auto* mode = QIB::UI::ArgumentAt<std::string>(arguments, 0)) Mode = *mode;
  if (const auto* clear = QIB::UI::ArgumentAt<bool>(arguments, 1)) IsClear = *clear;
  if (const auto* level = QIB::UI::ArgumentAt<std::int32_t>(arguments, 2)) CurrentLevel = *level;
  const auto* score = QIB::UI::ArgumentAt<std::int32_t>(arguments, 3);
  Score = score ? *score : 0;
  // Called once CurrentLevel is read, because the success result looks up the level after it.
  UpdateStageInfo();
  if (m_functionGroup) m_functionGroup->SetActive(false);
  m_backKeyCloses = false;
}

void UIResult::RevealButtons(float delay) {
  StartRoutine(Reveal(delay));
}

engine::Routine UIResult::Reveal(float delay) {
  co_await engine::Seconds(delay);
  if (engine::Object* group = m_functionGroup.Get()) {
    group->SetActive(true);
    // Starts flat at full width, so the tween unfolds the group downward or upward from zero
    // height.
    group->GetTransform().SetLocalScale({1, 0});
    engine::TweenScaleY(*group, {.to = 1.0f, .seconds = 0.5f, .ease = engine::Ease::OutBounce});
  }
  // Waits out the unfolding before the back key works: a delay of 1.5 makes it 2 seconds in all.
  // This holds even when there is no button group.
  co_await engine::Seconds(0.5f);
  m_backKeyCloses = true;
}

void UIResult::CloseAs(CloseType type) {
  // The first choice wins; a second tap while the interstitial shows changes nothing.
  if (m_choiceMade || !IsOpened()) return;
  // Set before the interstitial, whose callback may come much later; it also makes Back ignore the
  // key meanwhile.
  m_choiceMade = true;
  engine::Ref<UIResult> self(this);
  auto close = [self, type] {
    if (UIResult* live = self.Get()) {
      live->m_closeType = type;
      live->Close();
    }
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, close);
  else
    close();
}

void UIResult::OnRetry() {
  CloseAs(CloseType::Retry);
}
void UIResult::OnHome() {
  CloseAs(CloseType::Home);
}
void UIResult::OnNext() {
  CloseAs(CloseType::Next);
}

bool UIResult::Back() {
  // The key is answered with true even when nothing closes. Unlike the home button, this way home
  // shows no interstitial.
  if (!m_backKeyCloses || m_choiceMade) return true;
  m_choiceMade = true;
  m_closeType = CloseType::Home;
  Close();
  return true;
}

void UIResult::Close() {
  // Turns the sound back on for every result, including the hundred-ball one, which does not turn
  // it off at opening.
  Music(true);
  UILayer::Close();
}

void UIResult::OnClose() {
  switch (m_closeType) {
    case CloseType::Next:
      // With a UI manager the message is sent from its fade call; without one it is sent directly.
      if (QIB::UI::UiManag::IsValidInstance())
        QIB::UI::UiManag::Instance()->FadeCall([] { EventMessenger::Broadcast(Message::NextLevel); }, 1);
      else
        EventMessenger::Broadcast(Message::NextLevel);
      break;
    case CloseType::Home:
      if (SubsceneManager::IsValidInstance()) SubsceneManager::Instance()->Activate("Lobby", 0.5f);
      break;
    case CloseType::Retry:
      EventMessenger::Broadcast(Message::ReplayLevel);
      break;
  }
  UILayer::OnClose();
}

void UIResult::OnAdvertising() {
  if (m_adverstising || !ContentConfigure::IsValidInstance()) return;
  const Data::Reward& reward = ContentConfigure::Instance()->GetAdvertisingReward();
  // Checked before the flag is set, so an unknown reward does not use up the one gift of this
  // opening.
  if (reward.m_type == Data::RewardType::Unknown) return;
  m_adverstising = true;
  PlayerManager::AddReward(reward);
  PlayerManager::Save();
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(reward));
}

void UIResult::Pay(std::int32_t score) {
  std::int32_t coins = 0;
  float experience = 0;
  // A score of 1250 gives 12 coins and 12.5 experience, as the integer division drops the rest; a
  // score of 99 takes the random branch.
  if (std::abs(score) >= 100) {
    coins = score / 100;
    experience = static_cast<float>(score) / 100.0f;
  } else {
    coins = GetEngine().GetRandom().Range(10, 20);
    experience = static_cast<float>(coins);
  }
  PlayerManager::AddGamePoint(coins);
  // Sent after the coins are added, so listeners that read the balance find the new one.
  EventMessenger::Broadcast(Message::UpdateAssets);
  if (hub_services::RankBar* rank = m_rankBar.Get()) {
    rank->firstDelay = 1;
    rank->Award(experience);
  }
  if (hub_services::ExperienceCounter* counter = m_counter.Get()) counter->Begin(coins, 1.5f);
}

void UIStageResultFailed::OnOpen() {
  Music(false);
  UIResult::OnOpen();
  RevealButtons(1.5f);
}

void UIHyperBallResult::OnOpen() {
  UIResult::OnOpen();
  // Needs Mode, which the base OnOpen has just read from the arguments.
  if (m_bestScore) m_bestScore->SetValue(0, static_cast<std::int32_t>(PlayerManager::GetBestScore(Mode)), 1);
  if (m_score) m_score->SetValue(0, Score, 1);
  RevealButtons(1.5f);
}

void UIClassicResult::OnOpen() {
  Music(false);
  UIResult::OnOpen();
  if (m_score) m_score->SetValue(0, Score, 1);
  if (m_level) m_level->SetValue(0, CurrentLevel, 1);
  RevealButtons(1.5f);
  // Paid at opening, so the payout does not depend on which button is chosen.
  Pay(Score);
}

void UIStageResultSuccess::OnOpen() {
  Music(false);
  // These two follow the four arguments the base reads. Without a rating the field keeps its
  // value, at first -1, which shows no star.
  const auto& arguments = Arguments();
  if (const auto* rating = QIB::UI::ArgumentAt<std::int32_t>(arguments, 4)) Rating = *rating;
  if (const auto* progress = QIB::UI::ArgumentAt<float>(arguments, 5)) RatingProgress = *progress;
  UIResult::OnOpen();
  if (m_score) m_score->SetValue(0, Score, 1);
  // No RevealButtons call here: Stars makes it at its end, so the buttons wait for the last star.
  StartRoutine(Stars());
  Pay(Score);
}

void UIStageResultSuccess::UpdateStageInfo() {
  // After level 12 this asks for level 13. If it is not available, or there is no level manager,
  // the next button cannot be pressed.
  bool hasNext =
      LevelManager::IsValidInstance() &&
      LevelManager::Instance()->IsAvailableLevel(Marmote::MereJoy::Tessel::LevelData::Mode::Stage, CurrentLevel + 1);
  if (m_nextButton) m_nextButton->SetInteractable(hasNext);
}

// Each star takes 0.1 + 0.1 + 0.15 = 0.35 seconds after a first wait of 0.5. Three stars therefore
// end at about 1.55 seconds, and the buttons begin to show half a second later.
engine::Routine UIStageResultSuccess::Stars() {
  for (auto& star : m_stars)
    if (star) star->SetActive(false);
  co_await engine::Seconds(0.5f);
  if (m_starGroup) m_starGroup->SetActive(true);
  // Rating is the index of the last star earned: 1 lights slots 0 and 1. The second bound keeps a
  // higher rating inside the three-slot arrays.
  for (std::int32_t i = 0; i <= Rating && i < 3; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (engine::Object* star = m_stars[slot].Get()) {
      star->SetActive(true);
      // The star lands from three times its size and half a turn. Its scaling lasts 0.5 seconds,
      // longer than one step, so the next star starts while this one still settles.
      star->GetTransform().SetLocalScale(3);
      engine::TweenScale(*star, {.to = 1.0f, .seconds = 0.5f, .ease = engine::Ease::OutBounce});
      star->GetTransform().SetLocalRotation(180);
      engine::TweenRotation(*star, {.to = 0.0f, .seconds = 0.35f});
      // Its picture is drawn white and takes the earned star's gold, which it keeps as it fades in.
      if (auto* image = star->Get<engine::Image>()) {
        image->SetAlpha(0);
        engine::Animate(QIB::UI::GraphicAlphaOf(*image), engine::TweenSpec<float>{.to = 1.0f, .seconds = 0.5f});
      }
    }
    co_await engine::Seconds(0.1f);
    if (engine::Object* anchor = m_starAnchors[slot].Get(); anchor && m_starFxTemplate)
      if (engine::Object* effect = QIB::ObjectPoolManager::InstantiateWithPool(m_starFxTemplate)) {
        effect->SetParent(anchor);
        effect->GetTransform().SetLocalPosition({0, 0});
        // The template's own scale: a pooled burst comes back with whatever scale it last had.
        effect->GetTransform().SetLocalScale(1);
        // Remembered so that OnClose can hand the effect back if the layer closes while it plays.
        m_ratingFxs[slot] = effect;
      }
    co_await engine::Seconds(0.1f);
    // The layer gives a little under each star as it lands.
    engine::TweenPunchScale(GetObject(), {.punch = {-0.01f, -0.01f}, .seconds = 0.1f, .vibrato = 10});
    if (m_ratingSfxClip)
      if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_ratingSfxClip);
    co_await engine::Seconds(0.15f);
  }
  RevealButtons(0.5f);
}

void UIStageResultSuccess::OnClose() {
  for (auto& effect : m_ratingFxs) {
    // An effect that has run its course went back to the pool by itself, and may be another slot's now.
    if (engine::Object* live = effect.Get(); live && StillPlaying(*live)) QIB::ObjectPoolManager::DestroyWithPool(live);
    // Emptied in either case, so a later closing does not touch an effect from this one.
    effect = {};
  }
  // The base comes last, as it starts the move to the next screen; the effects are back in the
  // pool by then.
  UIResult::OnClose();
}

}  // namespace Ricochet
