/*
 * Runs the pause panel, from opening it to resuming the game or leaving for home. Activate shows
 * the panel and rereads the stored switches; Back hides or destroys it as activable says, and Home
 * leaves through an interstitial when the ad service exists. The sound follows the panel's enable
 * and disable hooks, not its buttons. Back and Home set the time scale to 1, but nothing in this
 * class stops time: that is up to whoever opens the panel.
 */
#include "hub_services/dialogs/pause.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/button.h"
#include "hub_services/look/choice_dialogs.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/layout.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "platform/log.h"

namespace hub_services {

// Static, so its value outlasts a panel and a scene load until something writes it;
// VideoButton::Continue clears it too.
bool Pause::pause_is_active = false;

engine::Ref<Pause>& Pause::Slot() {
  static engine::Ref<Pause> live;
  return live;
}

Pause* Pause::instance() {
  return Slot().Get();
}

void Pause::OnStart() {
  // Without a player record the slot and the switches stay untouched, and instance() answers as
  // before.
  if (!PlayerDataManager::Instance(GetEngine())) return;
  Slot() = engine::Ref<Pause>(*this);
  if (switches) switches->Refresh();
  if (vibrationBtn) vibrationBtn->SetSprite(VibrationOn(GetEngine()) ? vibrationOnn : vibrationOff);
}

void Pause::Activate() {
  GetObject().SetActive(true);
  // Called by hand so that each opening takes the slot again and shows the switches as stored now.
  OnStart();
  pause_is_active = true;
}

void Pause::Back() {
  if (activable) {
    GetObject().SetActive(false);
    pause_is_active = false;
  } else {
    // The lines below still use this component, onResumed included, so they count on the object
    // not being freed within this call.
    GetObject().Destroy();
  }
  // Without a player record the panel still closes, but there is no click, no change of time scale
  // and no onResumed.
  if (!PlayerDataManager::Instance(GetEngine())) return;
  ClickSound();
  GetEngine().SetTimeScale(1);
  if (onResumed) onResumed();
}

void Pause::SetMusic() {
  if (switches) switches->SetMusic();
}

void Pause::SetSfx() {
  if (switches) switches->SetSfx();
}

void Pause::VibrationChange() {
  if (switches) switches->VibrationChange();
}

void Pause::Home() {
  ClickSound();
  engine::Engine& engine = GetEngine();
  // Captures the engine and not the panel, so the function itself needs nothing from this
  // component.
  auto goHome = [&engine] {
    engine.SetTimeScale(1);
    engine.LoadScene(1);
  };
  if (AdsController* ads = AdsController::instance()) {
    // The panel is the owner: if it is destroyed before the ad ends, the trip home is dropped with
    // it.
    ads->ShowInterstitial(this, goHome);
  } else {
    goHome();
  }
}

void Pause::OnEnable() {
  platform::LogDebug("enabelss");
  if (SoundManager* sound = SoundManager::_inter()) sound->soundOff();
}

void Pause::OnDisable() {
  platform::LogDebug("disable worked");
  if (SoundManager* sound = SoundManager::_inter()) sound->soundOnn();
}

Pause& BuildPausePanel(engine::Object& canvas, const PausePanelSpec& spec) {
  using namespace look;
  ChoiceParts choice = PauseDialog(canvas, {.ways = {{.name = "Home", .caption = "Home", .icon = "common/icon_home"}}});
  DialogParts& dialog = choice.dialog;
  auto& pause = dialog.root.Add<Pause>();
  pause.activable = spec.activable;
  engine::Object& switchRow =
      Node(dialog.body, "SwitchRow", {.anchor = {0.5f, 0.5f}, .position = {0, 10}, .size = {380, 110}});
  SoundSwitches& switches = BuildSoundSwitches(switchRow, {.captions = true});
  pause.switches = &switches;
  pause.vibrationBtn = switches.vibrationFace;
  pause.musicbtn = switches.musicButton;
  pause.sfxbtn = switches.sfxButton;
  // Home is the one way passed in above, so it is ways[0]; ways[1] is the resume way that
  // PauseDialog adds. Changing the list above shifts these indexes.
  choice.ways[0].button.onClick.AddListener(pause, [&pause] { pause.Home(); });
  choice.ways[1].button.onClick.AddListener(pause, [&pause] { pause.Back(); });
  // Done last, once the references and listeners are in place.
  dialog.root.SetActive(spec.startShown);
  return pause;
}

}  // namespace hub_services
