// Ricochet's round screen and its pause, played by taps: what each paid item costs and which item buttons it
// leaves usable, and the pause's own options and guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/player_data_manager.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "play/app_fixture.h"
#include "ricochet/data/options.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/screens/text_list.h"
#include "ricochet/screens/ui_setting.h"

namespace app {
namespace {

const std::vector<std::string> kItems = {"Skill", "AddBall", "LineBomb", "PowerBall", "ReflectBall"};

class RicochetHud : public testing::AppRun {
 protected:
  RicochetHud() : AppRun("ricochet_hud") {}
  // Through the first visit's consent into stage 1, its first volley ready to aim.
  void EnterFirstStage() {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
    ASSERT_TRUE(driver->Tap("Play"));
    ASSERT_TRUE(driver->Until("OK", 20)) << driver->Error();
    ASSERT_TRUE(driver->Tap("OK"));
    ASSERT_TRUE(AimingReady()) << "no volley to aim";
  }
  // Runs frames until a volley may be aimed and its panel has grown in.
  bool AimingReady(double seconds = 60) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame, driver->Frame())
      for (const auto& control : driver->Controls())
        if (control.name == "Skill" && control.usable) {
          driver->Wait(0.3);
          return true;
        }
    return false;
  }
  int Coins() { return hub_services::PlayerDataManager::Instance(application->Engine())->Totalgold(); }
  void SetCoins(int coins) { hub_services::PlayerDataManager::Instance(application->Engine())->SetTotalgold(coins); }
  // The item buttons that a tap would reach now.
  std::map<std::string, bool> UsableItems() {
    std::map<std::string, bool> usable;
    for (const std::string& item : kItems)
      usable[item] = false;
    for (const auto& control : driver->Controls())
      if (usable.count(control.name)) usable[control.name] = control.usable;
    return usable;
  }
  static std::map<std::string, bool> Expect(std::vector<std::string> usable) {
    std::map<std::string, bool> expected;
    for (const std::string& item : kItems)
      expected[item] = false;
    for (const std::string& item : usable)
      expected[item] = true;
    return expected;
  }
  bool HintShownOn(const std::string& item) {
    engine::Object* button = application->Engine().Find(item);
    engine::Object* hint = button ? button->FindChild("Hint") : nullptr;
    return hint && hint->ActiveSelf();
  }
  // The alpha of an item button's picture: a locked one dims it with its face.
  float IconAlpha(const std::string& item) {
    engine::Object* button = application->Engine().Find(item);
    engine::Object* icon = button ? button->FindChild("Icon") : nullptr;
    auto* image = icon ? icon->Get<engine::Image>() : nullptr;
    return image ? image->GetColor().a : -1;
  }
  bool NotEnoughShown() {
    engine::Object* panel = application->Engine().Find("CoinNotEnough");
    return panel && panel->ChildCount() > 0 && panel->Child(0).ActiveSelf();
  }
  // Aims straight up and fires, then waits for the next volley's panel.
  void PlayVolley() {
    driver->Press(0.5f, 0.7f);
    driver->Move(0.45f, 0.4f);
    driver->Release();
    driver->Wait(1);
    ASSERT_TRUE(AimingReady()) << "the volley did not come back";
  }
};

// The table and edge cases of the round's paid items, bought by taps in two volleys: the line bomb 100 and
// then rests, the add ball 100 and is locked, the ship's skill 100 and stays, the power ball 200 locks itself
// and the reflect ball (which a tap then cannot reach, so nothing more is taken) and hints at the add ball,
// and in the next volley the reflect ball does the same for the power ball. With 150 coins the add ball is
// bought and the power ball then shows the not-enough panel and takes nothing.
TEST_F(RicochetHud, EachPaidItemChargesItsPriceAndLocksTheButtonsItShould) {
  ASSERT_NO_FATAL_FAILURE(EnterFirstStage());
  SetCoins(5300);
  EXPECT_EQ(UsableItems(), Expect(kItems));

  ASSERT_TRUE(driver->Tap("LineBomb")) << driver->Error();
  EXPECT_EQ(Coins(), 5200);
  EXPECT_EQ(UsableItems(), Expect({"Skill", "AddBall", "PowerBall", "ReflectBall"}));
  driver->Wait(1.2);  // its rest is over
  EXPECT_EQ(UsableItems(), Expect(kItems));

  ASSERT_TRUE(driver->Tap("AddBall")) << driver->Error();
  EXPECT_EQ(Coins(), 5100);
  EXPECT_EQ(UsableItems(), Expect({"Skill", "LineBomb", "PowerBall", "ReflectBall"}));

  ASSERT_TRUE(driver->Tap("Skill")) << driver->Error();
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(UsableItems(), Expect({"Skill", "LineBomb", "PowerBall", "ReflectBall"}));

  ASSERT_TRUE(driver->Tap("PowerBall")) << driver->Error();
  EXPECT_EQ(Coins(), 4800);
  EXPECT_EQ(UsableItems(), Expect({"Skill", "LineBomb"}));
  EXPECT_FALSE(driver->Tap("ReflectBall"));
  EXPECT_EQ(Coins(), 4800);
  driver->Wait(0.2);
  EXPECT_LT(IconAlpha("ReflectBall"), 1.0f);
  EXPECT_EQ(IconAlpha("Skill"), 1.0f);

  ASSERT_NO_FATAL_FAILURE(PlayVolley());
  EXPECT_EQ(UsableItems(), Expect(kItems));
  ASSERT_TRUE(driver->Tap("ReflectBall")) << driver->Error();
  EXPECT_EQ(Coins(), 4600);
  EXPECT_EQ(UsableItems(), Expect({"Skill", "AddBall", "LineBomb"}));
  EXPECT_TRUE(HintShownOn("AddBall"));
  EXPECT_FALSE(driver->Tap("PowerBall"));
  EXPECT_EQ(Coins(), 4600);

  ASSERT_NO_FATAL_FAILURE(PlayVolley());
  SetCoins(150);
  ASSERT_TRUE(driver->Tap("AddBall")) << driver->Error();
  EXPECT_EQ(Coins(), 50);
  ASSERT_TRUE(driver->Tap("PowerBall")) << driver->Error();
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(NotEnoughShown());
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The pause offers how to play over itself, and its switches store the game's own options, each read back.
TEST_F(RicochetHud, ThePauseOpensHowToPlayAndItsSwitchesStoreTheGamesOptions) {
  ASSERT_NO_FATAL_FAILURE(EnterFirstStage());
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Paused", 3)) << driver->Error();
  driver->Wait(0.5);
  // Stored as first installed: music, sound and vibration on; each tap turns one over.
  struct Switch {
    const char* name;
    bool (*stored)();
  } switches[] = {{"MusicToggle", Ricochet::Options::MusicOn},
                  {"SfxToggle", Ricochet::Options::SfxOn},
                  {"VibrationToggle", Ricochet::Options::Vibration}};
  for (const Switch& option : switches) {
    SCOPED_TRACE(option.name);
    bool before = option.stored();
    ASSERT_TRUE(driver->Tap(option.name)) << driver->Error();
    EXPECT_EQ(option.stored(), !before);
    ASSERT_TRUE(driver->Tap(option.name)) << driver->Error();
    EXPECT_EQ(option.stored(), before);
    ASSERT_TRUE(driver->Tap(option.name)) << driver->Error();
  }
  EXPECT_FALSE(Ricochet::Options::MusicOn());
  EXPECT_FALSE(Ricochet::Options::SfxOn());
  EXPECT_FALSE(Ricochet::Options::Vibration());
  // The guide opens over the pause, whose clock stays held; closing it leaves the pause.
  ASSERT_TRUE(driver->Tap("HowToPlay")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_NE(application->Engine().FindComponent<Ricochet::UIHowToPlay>(), nullptr);
  EXPECT_EQ(application->Engine().TimeScale(), 0);
  driver->Back();
  driver->Wait(0.5);
  EXPECT_EQ(application->Engine().FindComponent<Ricochet::UIHowToPlay>(), nullptr);
  EXPECT_TRUE(driver->Until("Paused", 0));
  // Open again, the switches show what was stored.
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("VibrationToggle")) << driver->Error();
  EXPECT_TRUE(Ricochet::Options::Vibration());
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The sounds a listener hears on any channel, by a part of their path ("sound/ricochet/").
std::vector<std::string> Heard(platform::Audio& audio, const std::string& part) {
  std::vector<std::string> heard;
  for (int channel = -1; channel < 64; ++channel)
    if (std::string sound = audio.HeardOn(channel); sound.find(part) != std::string::npos) heard.push_back(sound);
  return heard;
}

// The pause's own switches are the game's: off, its music, its effects and its bricks' buzz stop at once
// though the shared switches stay on, and they stay off when the game is opened again after a restart;
// back on the home screen the shared switches alone decide.
TEST_F(RicochetHud, ThePausesOwnSwitchesSilenceTheGameAtOnceAndAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(EnterFirstStage());
  platform::Audio& audio = application->Host().Sound();
  platform::HeadlessHost& host = *application->Headless();
  EXPECT_EQ(Heard(audio, "music/ricochet_play").size(), 1u);
  int buzzes = host.VibrationCount();
  ASSERT_NO_FATAL_FAILURE(PlayVolley());
  EXPECT_FALSE(Heard(audio, "sound/ricochet/").empty()) << "a volley sounds with the switches on";
  EXPECT_GT(host.VibrationCount(), buzzes) << "and its broken bricks buzz";

  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Paused", 3)) << driver->Error();
  driver->Wait(0.5);
  for (const char* option : {"MusicToggle", "SfxToggle", "VibrationToggle"})
    ASSERT_TRUE(driver->Tap(option)) << driver->Error();
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_NE(audio.PlayingOn(-1).find("music/ricochet_play"), std::string::npos) << "silenced, not stopped";
  EXPECT_TRUE(Heard(audio, "music/").empty());
  buzzes = host.VibrationCount();
  ASSERT_NO_FATAL_FAILURE(PlayVolley());
  EXPECT_TRUE(Heard(audio, "sound/ricochet/").empty());
  EXPECT_EQ(host.VibrationCount(), buzzes);
  // The shared switches were never touched.
  auto* record = hub_services::PlayerDataManager::Instance(application->Engine());
  EXPECT_EQ(record->Music(), 1);
  EXPECT_EQ(record->SFX(), 1);

  Stop();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
  platform::Audio& again = application->Host().Sound();
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  ASSERT_TRUE(AimingReady()) << "no volley to aim";
  EXPECT_NE(again.PlayingOn(-1).find("music/ricochet_play"), std::string::npos) << "the game's music runs";
  EXPECT_TRUE(Heard(again, "music/").empty()) << "and is not heard";
  // Home by the pause, the lobby and its leave dialog.
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Paused", 3)) << driver->Error();
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  driver->Wait(3);
  driver->Tap("Close");  // the day's reward, when it shows
  driver->Wait(1);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  driver->Wait(1);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("home", 10)) << driver->Error();
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Missions")) << driver->Error();
  driver->Wait(0.2);
  EXPECT_EQ(Heard(again, "btn_sound").size(), 1u) << "the home screen's clicks are heard again";
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The first visit's consent: its two texts are read from the assets and cut into lines no wider than the
// column they were cut for, lines that put together give the whole text back; the confirmation over it names
// the day agreed (the tests' first evening, a Saturday) and the product.
TEST_F(RicochetHud, TheConsentListsItsTextsLineByLineAndItsConfirmationNamesTheDay) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
  ASSERT_TRUE(driver->Tap("Play"));
  ASSERT_TRUE(driver->Until("OK", 20)) << driver->Error();
  driver->Wait(0.3);
  std::vector<Ricochet::TextListAdapter*> lists = application->Engine().FindComponents<Ricochet::TextListAdapter>();
  ASSERT_EQ(lists.size(), 2u);
  const char* files[] = {"terms_ko.txt", "privacy_ko.txt"};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(files[i]);
    std::ifstream in(std::filesystem::path(application->Engine().GetServices().assetRoot) / "ricochet/TP" / files[i]);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    const std::vector<std::string>& lines = lists[i]->Data;
    ASSERT_GT(lines.size(), 5u);
    std::string whole;
    for (const std::string& line : lines)
      whole += line;
    EXPECT_EQ(whole, text);
    for (const auto& row : lists[i]->m_rows)
      if (row.m_text && row.m_text->GetObject().ActiveSelf()) {
        EXPECT_EQ(row.m_text->String().find('\n'), std::string::npos);
      }
  }
  bool named = false;
  for (const auto& shown : driver->Texts())
    if (shown.text.find("On Saturday, March 14, 2026 you agreed") != std::string::npos &&
        shown.text.find("Pentacade") != std::string::npos)
      named = true;
  EXPECT_TRUE(named) << "no confirmation with the day agreed";
  EXPECT_TRUE(Ricochet::Options::TermsAndPrivacyAgreed());
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
