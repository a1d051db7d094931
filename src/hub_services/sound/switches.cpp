/*
 * Flips, stores and shows the player's music, sound and vibration switches. The player record
 * holds the first two and the plain preferences hold the third. A flip reads the stored value,
 * writes its opposite, passes the new mute to the sound service if there is one, and then changes
 * the face. BuildSoundSwitches makes the row and ties each button to its method.
 */
#include "hub_services/sound/switches.h"

#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub_services/look/button.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/row_layout.h"
#include "hub_services/look/type.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace hub_services {

bool VibrationOn(engine::Engine& engine) {
  return engine.Preferences().GetInt("Vibrate", 1) == 1;
}

void VibrateOnHit(engine::Engine& engine) {
  if (VibrationOn(engine) && engine.GetServices().host) engine.Host().Vibrate(50);
}

void SoundSwitches::Refresh() {
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  ShowMusic(record.Music() == 1);
  ShowSfx(record.SFX() == 1);
  ShowVibration(VibrationOn(GetEngine()));
}

void SoundSwitches::ShowMusic(bool on) {
  if (musicFace) musicFace->SetSprite(on ? "common/On" : "common/Off");
}

void SoundSwitches::ShowSfx(bool on) {
  if (sfxFace) sfxFace->SetSprite(on ? "common/SFXOn" : "common/SFXOff");
}

void SoundSwitches::ShowVibration(bool on) {
  if (vibrationFace) vibrationFace->SetSprite(on ? "common/icon_vibration" : "common/icon_vibration_off");
}

void SoundSwitches::SetMusic() {
  SoundManager* sound = SoundManager::_inter();
  // Leaving before the record is touched keeps the stored switch and the face in agreement.
  if (!sound && needsSoundService) return;
  if (sound) sound->ButtonClick();
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  // Any value but 1 counts as off here, as it does in Refresh: 1 becomes 0, and 0 becomes 1.
  bool on = record.Music() != 1;
  record.SetMusic(on ? 1 : 0);
  if (sound) sound->SetMusicMuted(!on);
  ShowMusic(on);
}

void SoundSwitches::SetSfx() {
  SoundManager* sound = SoundManager::_inter();
  if (!sound && needsSoundService) return;
  // The click has to start before the mute changes: when sound is being turned off, the effects
  // source is muted a few lines later.
  if (sound) sound->ButtonClick();
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  bool on = record.SFX() != 1;
  record.SetSFX(on ? 1 : 0);
  if (sound) sound->SetSfxMuted(!on);
  ShowSfx(on);
}

void SoundSwitches::VibrationChange() {
  ClickSound();
  // This goes ahead without a sound service, whatever needsSoundService says. With nothing stored
  // VibrationOn is true, so the first press stores 0.
  bool on = !VibrationOn(GetEngine());
  GetEngine().Preferences().SetInt("Vibrate", on ? 1 : 0);
  ShowVibration(on);
}

SoundSwitches& BuildSoundSwitches(engine::Object& parent, const SoundSwitchesSpec& spec) {
  using namespace look;
  engine::Object& row = Node(parent, "Switches", Fill());
  row.Add<RowLayout>().gap = 28;
  auto& switches = row.Add<SoundSwitches>();
  auto add = [&](const char* name, void (SoundSwitches::*act)()) {
    // act is copied because it is a parameter of add and is gone by the time of a click; switches
    // refers to the component on the row, which has to be alive whenever a button is clicked.
    return Button(row, {.name = name,
                        .icon = "common/On",
                        .style = Style::Round,
                        .place = {.size = {104, 104}},
                        .onClick = [&switches, act] { (switches.*act)(); }});
  };
  ButtonParts music = add("Music", &SoundSwitches::SetMusic);
  ButtonParts sfx = add("Sound", &SoundSwitches::SetSfx);
  // The faces are filled in only now. The Show methods skip a null face, so a Refresh that runs
  // earlier changes no picture.
  switches.musicFace = music.icon;
  switches.musicButton = &music.button;
  switches.sfxFace = sfx.icon;
  switches.sfxButton = &sfx.button;
  ButtonParts vibration = add("Vibration", &SoundSwitches::VibrationChange);
  switches.vibrationFace = vibration.icon;
  // A switch's picture alone does not say what it turns on and off.
  const std::pair<engine::Object*, const char*> captions[] = {
      {&music.root, "Music"}, {&sfx.root, "Sound"}, {&vibration.root, "Vibration"}};
  for (const auto& [button, caption] : captions) {
    if (!spec.captions) break;
    // Anchored to the button's bottom edge and hung by its own top, the caption starts 6 units
    // below the button and, being 28 high, ends 34 below.
    Label(*button, {.name = std::string(caption) + "Caption",
                    .text = caption,
                    .size = type::kSmall,
                    .colour = palette::muted,
                    .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 1}, .position = {0, -6}, .size = {150, 28}}});
  }
  return switches;
}

}  // namespace hub_services
