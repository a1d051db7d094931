/*
 * Stops the game clock while the pause is open, and runs three banners that close themselves.
 * UIPause keeps the clock's earlier speed in m_timeScale, and m_holding says whether it is still
 * owed back; the first of OnClose, OnHome or OnRetry to find it raised restores the speed and
 * broadcasts Resume. UIStartPlay and UIWarning look at their animator each frame, while
 * UIActivateSkill waits in a routine.
 */
#include "ricochet/screens/ui_pause.h"

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/options.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

void UIPause::OnOpen() {
  UILayer::OnOpen();
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOff();
  if (m_switches) m_switches->Refresh();
  // The switches show what is stored; showing it stores nothing.
  if (m_musicToggle) m_musicToggle->SetIsOnWithoutNotify(Options::MusicOn());
  if (m_sfxToggle) m_sfxToggle->SetIsOnWithoutNotify(Options::SfxOn());
  if (m_vibrationToggle) m_vibrationToggle->SetIsOnWithoutNotify(Options::Vibration());
  const auto* playing = QIB::UI::ArgumentAt<bool>(Arguments(), 0);
  // Retry is locked only by an explicit false; opened without the argument, the pause leaves it
  // usable.
  if (m_retryButton) m_retryButton->SetInteractable(!playing || *playing);
  // A second opening without a close would read the 0 set below as the speed to restore, and the
  // clock would stay stopped.
  if (!m_holding) {
    m_timeScale = GetEngine().TimeScale();
    m_holding = true;
  }
  GetEngine().SetTimeScale(0);
}

void UIPause::OnClose() {
  if (m_holding) {
    GetEngine().SetTimeScale(m_timeScale);
    m_holding = false;
    EventMessenger::Broadcast(Message::Resume);
  }
  UILayer::OnClose();
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOnn();
}

// This and the next two act on the shared switches alone; the options are written by the toggle
// handlers after them.
void UIPause::SetMusic() {
  if (m_switches) m_switches->SetMusic();
}

void UIPause::SetSfx() {
  if (m_switches) m_switches->SetSfx();
}

void UIPause::VibrationChange() {
  if (m_switches) m_switches->VibrationChange();
}

void UIPause::OnMusicToggle(bool on) {
  // Stored before the broadcast, so a listener that reads Options gets the new value.
  Options::SetMusicOn(on);
  EventMessenger::Broadcast(Message::OptionChanged);
}

void UIPause::OnSfxToggle(bool on) {
  Options::SetSfxOn(on);
  EventMessenger::Broadcast(Message::OptionChanged);
}

void UIPause::OnVibrationToggle(bool on) {
  Options::SetVibration(on);
  EventMessenger::Broadcast(Message::OptionChanged);
}

void UIPause::OnHowToPlay() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("HowToPlay");
}

void UIPause::OnHome() {
  Close();
  // The clock runs again before the lobby's fade, which is timed on it.
  if (m_holding) {
    GetEngine().SetTimeScale(m_timeScale);
    m_holding = false;
    EventMessenger::Broadcast(Message::Resume);
  }
  if (SubsceneManager::IsValidInstance()) SubsceneManager::Instance()->Activate("Lobby", 1);
}

void UIPause::OnRetry() {
  Close();
  // Resume goes out before ReplayLevel, so the new attempt starts on a running clock.
  if (m_holding) {
    GetEngine().SetTimeScale(m_timeScale);
    m_holding = false;
    EventMessenger::Broadcast(Message::Resume);
  }
  EventMessenger::Broadcast(Message::ReplayLevel);
}

void UIStartPlay::OnOpen() {
  UILayer::OnOpen();
  m_closed = false;
  if (engine::Animator* animation = m_animation.Get()) animation->Play(animation->CurrentState());
}

void UIStartPlay::OnUpdate() {
  UILayer::OnUpdate();
  engine::Animator* animation = m_animation.Get();
  // With no animator set, the banner closes on its first update after opening.
  if (m_closed || !IsOpened() || (animation && animation->IsPlaying())) return;
  m_closed = true;
  Close();
}

void UIWarning::OnOpen() {
  UIStartPlay::OnOpen();
  // The base clears m_closed, but the OnUpdate below tests this flag, so it needs its own reset
  // for each opening.
  m_isClosing = false;
}

void UIWarning::OnUpdate() {
  engine::Animator* animation = m_animation.Get();
  if (m_isClosing || !IsOpened() || (animation && animation->IsPlaying())) return;
  m_isClosing = true;
  Close();
}

void UIActivateSkill::OnOpen() {
  UILayer::OnOpen();
  if (engine::Text* text = m_nameText.Get()) {
    // The name is argument 0 and the colour argument 1; a missing one leaves the label as it was.
    if (const auto* name = QIB::UI::ArgumentAt<std::string>(Arguments(), 0)) text->SetText(*name);
    if (const auto* colour = QIB::UI::ArgumentAt<engine::Color>(Arguments(), 1)) text->SetColor(*colour);
  }
  StartRoutine(CloseLater());
}

engine::Routine UIActivateSkill::CloseLater() {
  // Counted in real seconds, so the banner also goes away while the time scale is 0.
  co_await engine::RealSeconds(m_showSeconds);
  Close();
}

}  // namespace Ricochet
