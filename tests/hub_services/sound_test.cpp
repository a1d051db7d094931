/*
 * Drives the shared sound manager, the pause panel and a few small hub components in a test world
 * whose stored settings, ads and host the tests can read and steer. Sound is judged two ways: by
 * the state of the manager's own sources, and by what the platform's audio service reports as
 * playing or heard. Switches are read from the store when the manager starts and written back when
 * the panel toggles them. Destroying objects and loading scenes need frames to pass, so the tests
 * run some before they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/hub_world.h"
#include "hub_services/small/button_show_hide.h"
#include "hub_services/small/do_not_distroy.h"
#include "hub_services/small/stipulation_popup.h"
#include "hub_services/sound/switches.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

class Sound : public testing::HubWorld {};

TEST_F(Sound, TheStoredSwitchesMuteTheSourcesAtStart) {
  // Written before the manager starts, because the test is about what it reads at start. The
  // effects switch is not stored here and counts as on.
  store->SetInt("NEW_MUSIC", 0);
  SoundManager& sound = StartSound();
  EXPECT_EQ(SoundManager::_inter(), &sound);
  EXPECT_TRUE(sound.musicsound->Mute());
  EXPECT_FALSE(sound.sfxsound->Mute());
  sound.Gameplay();  // starts, silently
  EXPECT_TRUE(sound.musicsound->IsPlaying());
  // Living in the persistent scene is what keeps the manager alive when another scene is loaded.
  EXPECT_EQ(&sound.GetObject().GetScene(), &Engine().PersistentScene());
}

TEST_F(Sound, OneEffectsSourceAndTheMusicSwitches) {
  SoundManager& sound = StartSound();
  sound.ButtonClick();
  sound.Food();
  EXPECT_EQ(sound.sfxsound->Clip(), sound.food) << "the second effect cuts the first";
  sound.Speed(true);
  EXPECT_EQ(sound.musicsound->Clip(), sound.speedPowerSound);
  sound.Speed(false);
  EXPECT_EQ(sound.musicsound->Clip(), sound.Bg) << "back to the game's own music";
  sound.soundOff();
  // The volume and the mute flag are separate states: this silence is a volume of 0, while the
  // stored switch sets Mute.
  EXPECT_EQ(sound.musicsound->Volume(), 0);
  EXPECT_TRUE(sound.musicsound->IsPlaying()) << "silenced, not stopped";
  // Stopped first, so that soundOnn has two things to do: bring the volume back from 0 to 1 and
  // start the source again.
  sound.StopPlay();
  sound.soundOnn();
  EXPECT_EQ(sound.musicsound->Volume(), 1);
  EXPECT_TRUE(sound.musicsound->IsPlaying()) << "restarted from its start";
}

// What the effects source is heard playing now: the one channel of the sound service that holds a sound.
std::string HeardEffect(platform::Audio& audio) {
  // Searches channels 0 to 63 upwards and takes the first that is heard. Music is asked for as
  // channel -1, so it can't be mistaken for an effect.
  for (int channel = 0; channel < 64; ++channel)
    if (std::string heard = audio.HeardOn(channel); !heard.empty()) return heard;
  // Empty also when an effect is running at no volume, since HeardOn reports only what is audible.
  return "";
}

// A game's own options sit under the shared switches: either one off silences, and the game's hold only
// while the object that set them lives.
TEST_F(Sound, AGamesOwnSwitchesSilenceUnderTheSharedOnesWhileTheGameLasts) {
  SoundManager& sound = StartSound();
  platform::Audio& audio = host->Sound();
  // Owner of the game's switches: they are set in its name and end when it is destroyed.
  engine::Object& game = Engine().CreateObject("Game");
  sound.Gameplay();
  sound.ButtonClick();
  // Both must be audible first, or the later checks for silence would prove nothing.
  ASSERT_NE(audio.HeardOn(-1), "");
  ASSERT_NE(HeardEffect(audio), "");
  // After the owner come music, then effects: false, true silences the tune and leaves the clicks.
  sound.SetGameSwitches(game, false, true);
  EXPECT_EQ(audio.HeardOn(-1), "") << "the game's music is off";
  EXPECT_NE(audio.PlayingOn(-1), "") << "silenced, not stopped";
  sound.ButtonClick();
  EXPECT_NE(HeardEffect(audio), "") << "its effects are on";
  sound.SetGameSwitches(game, true, false);
  EXPECT_NE(audio.HeardOn(-1), "");
  sound.ButtonClick();
  EXPECT_EQ(HeardEffect(audio), "");
  // With both of the game's switches on, the silence that follows can come only from the shared
  // one.
  sound.SetGameSwitches(game, true, true);
  sound.SetMusicMuted(true);  // the shared switch off wins over the game's on
  EXPECT_EQ(audio.HeardOn(-1), "");
  sound.SetMusicMuted(false);
  // Both off just before the object goes, so any sound heard afterwards shows that its hold has
  // ended.
  sound.SetGameSwitches(game, false, false);
  game.Destroy();
  Frames(2);
  EXPECT_NE(audio.HeardOn(-1), "") << "the game has gone: the shared switches alone";
  sound.ButtonClick();
  EXPECT_NE(HeardEffect(audio), "");
}

// The pause panel on a canvas, as a game places it.
class PausePanel : public testing::HubWorld {
 protected:
  // The sound manager and the ads are started before the panel is built, and one frame runs before
  // a test touches it.
  PausePanel() {
    sound = &StartSound();
    StartAds();
    canvas = &Engine().CreateObject("Canvas");
    canvas->MakeRect();
    canvas->Add<engine::Canvas>();
    pause = &BuildPausePanel(*canvas, {});
    Frames(1);
  }
  // Borrowed pointers, taken from references the world returned; the fixture never frees them.
  SoundManager* sound;
  engine::Object* canvas;
  Pause* pause;
};

TEST_F(PausePanel, MusicOffMutesAtOnceIsStoredAndShowsOffWhenReopened) {
  pause->Activate();
  EXPECT_TRUE(Pause::pause_is_active);
  EXPECT_EQ(sound->musicsound->Volume(), 0) << "the music is silenced under the panel";
  pause->SetMusic();
  EXPECT_TRUE(sound->musicsound->Mute());
  // The fallback 1 is the opposite of the expected 0, so a key that was never written fails the
  // check.
  EXPECT_EQ(store->GetInt("NEW_MUSIC", 1), 0);
  pause->Back();
  EXPECT_FALSE(Pause::pause_is_active);
  // The volume returns to 1 though the music is switched off: the mute flag carries the switch,
  // the volume only the pause.
  EXPECT_EQ(sound->musicsound->Volume(), 1);
  pause->Activate();
  ASSERT_NE(pause->switches->musicFace->GetSprite(), nullptr);
  EXPECT_EQ(pause->switches->musicFace->GetSprite()->name, "Off");
}

// A switch's picture alone does not say what it turns on and off; its name stands beneath it.
TEST_F(PausePanel, EachSwitchIsCaptionedBeneathItsButton) {
  pause->Activate();
  for (const char* name : {"Music", "Sound", "Vibration"}) {
    const engine::Object* button = Engine().Find(name);
    const engine::Object* caption = Engine().Find(std::string(name) + "Caption");
    ASSERT_TRUE(button && caption) << name;
    EXPECT_EQ(caption->Get<engine::Text>()->String(), name);
    EXPECT_EQ(caption->Parent(), button) << "it goes where its switch goes";
  }
}

TEST_F(PausePanel, VibrationHoldingAnythingButOneIsOffAndTheToggleStoresOne) {
  // Only 1 means on. So 5 reads as off, the first toggle stores 1 rather than 0, and the second
  // stores 0.
  store->SetInt("Vibrate", 5);
  EXPECT_FALSE(VibrationOn(Engine()));
  pause->VibrationChange();
  EXPECT_EQ(store->GetInt("Vibrate", 0), 1);
  pause->VibrationChange();
  EXPECT_EQ(store->GetInt("Vibrate", 1), 0);
  ASSERT_TRUE(pause->vibrationBtn && pause->musicbtn && pause->sfxbtn);
  // Written past the panel, so the right picture can come only from reading the store on opening.
  store->SetInt("Vibrate", 1);
  pause->Activate();
  ASSERT_NE(pause->vibrationBtn->GetSprite(), nullptr);
  EXPECT_EQ(pause->vibrationBtn->GetSprite()->name, "icon_vibration") << "shown as stored when it opens";
}

TEST_F(PausePanel, BackOnAPanelMadeToBeDestroyedDestroysItAndRestoresTime) {
  // A second panel beside the fixture's own, already shown and not reusable, so Back destroys it
  // instead of hiding it.
  Pause& once = BuildPausePanel(*canvas, {.activable = false, .startShown = true});
  Frames(1);
  Engine().SetTimeScale(0);
  int resumed = 0;
  once.onResumed = [&] { ++resumed; };
  once.Back();
  Frames(1);
  EXPECT_EQ(Engine().TimeScale(), 1);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(Pause::instance(), nullptr);
}

TEST_F(PausePanel, HomeGoesThroughAnInterstitialAndRestoresTime) {
  Engine().RegisterScene({"first", [](engine::Scene&) {}, {}});
  Engine().RegisterScene({"home", [](engine::Scene&) {}, {}});
  pause->Activate();
  Engine().SetTimeScale(0);
  pause->Home();
  Frames(1);
  EXPECT_NE(Engine().ActiveScene().Name(), "home") << "not before the ad has closed";
  ads.End(platform::AdOutcome::Closed);
  Frames(2);
  EXPECT_EQ(Engine().ActiveScene().Name(), "home");
  EXPECT_EQ(Engine().TimeScale(), 1);
}

class Small : public testing::HubWorld {};

TEST_F(Small, ConsentClosesOnlyWhenBothAreGivenAtOnce) {
  engine::Object& holder = Engine().CreateObject("Stipulation");
  // The popup is a child, and the checks look at its parent: consent closes the whole holder.
  auto& popup = holder.CreateChild("Popup").Add<StipulationPopup>();
  Frames(1);
  popup.OnClickAllow1();
  // Takes the first consent back, so the second alone leaves the popup open. Only when the first
  // is given again do both stand together and close it.
  popup.OnToggle1(false);
  popup.OnClickAllow2();
  EXPECT_TRUE(holder.ActiveSelf());
  // An incomplete consent leaves no key at all, not even a 0.
  EXPECT_FALSE(store->HasKey("StipulationAllowed"));
  popup.OnToggle1(true);
  EXPECT_FALSE(holder.ActiveSelf());
  EXPECT_EQ(store->GetInt("StipulationAllowed", 0), 1);
}

TEST_F(Small, ShowHideFlipsItsGroupAndAnEmptyGroupChangesNothing) {
  engine::Object& member = Engine().CreateObject("Member");
  auto& toggle = Engine().CreateObject("Toggle").Add<ButtonShowHide>();
  toggle.showHideGroup.emplace_back(member);
  auto& empty = Engine().CreateObject("Empty").Add<ButtonShowHide>();
  Frames(1);
  EXPECT_FALSE(member.ActiveSelf()) << "starts hidden";
  toggle.Click();
  EXPECT_TRUE(member.ActiveSelf());
  empty.Click();
  EXPECT_TRUE(empty.show);
}

TEST_F(Small, OnlyTheFirstKeptObjectSurvivesALoad) {
  // The scene builds its own "Keep" on every load, so the second load brings a rival to the one
  // already kept.
  Engine().RegisterScene({"a", [](engine::Scene& scene) { scene.CreateObject("Keep").Add<DoNotDistroy>(); }, {}});
  Engine().LoadScene(0);
  Frames(2);
  DoNotDistroy* first = DoNotDistroy::_inter();
  ASSERT_NE(first, nullptr);
  Engine().LoadScene(0);
  Frames(2);
  EXPECT_EQ(DoNotDistroy::_inter(), first);
  int kept = 0;
  Engine().VisitActive([&](engine::Object& object) {
    kept += object.Name() == "Keep";
    return true;
  });
  // Two, not one: the newcomer's object stays in its scene, but _inter() still gives the first.
  EXPECT_EQ(kept, 2) << "the first, kept, and the new scene's own";
}

}  // namespace
}  // namespace hub_services
