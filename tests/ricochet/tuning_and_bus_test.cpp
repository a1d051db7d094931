/*
 * Pins down the play settings, the message bus and the stored options. The tuning tests replace
 * lists in the fixture's configuration and compare what its lookups return. The bus tests count
 * calls while listeners are added, removed, grouped in a Hearing or destroyed with their object.
 * The last test writes raw values into the store and reads them back through Options.
 */
#include <gtest/gtest.h>

#include "ricochet/data/event_messenger.h"
#include "ricochet/data/hearing.h"
#include "ricochet/fixture.h"

namespace Ricochet {
namespace {

class Tuning : public testing::RicochetWorld {};

TEST_F(Tuning, StarRatingStepsLieAtThirdsOfTheBar) {
  EXPECT_EQ(config->CalcPlayRating(0.33f), PlayRating::None);
  EXPECT_EQ(config->CalcPlayRating(0.34f), PlayRating::Step1);
  EXPECT_EQ(config->CalcPlayRating(0.67f), PlayRating::Step2);
  EXPECT_EQ(config->CalcPlayRating(1.0f), PlayRating::Step3);
  // This value is a separate figure and not the point on the bar where Step2 begins.
  EXPECT_EQ(config->GetPlayRatingValue(PlayRating::Step2), 0.4f);
}

TEST_F(Tuning, BrickColoursShadeTheReferenceColourAndFallBackToWhite) {
  config->m_brickColors = {{0.5f, 0.25f, 0.1f, 0.5f}, {0, 1, 0, 1}};
  config->m_textColors = {{1, 0, 0, 1}};
  // Before a reference colour is set, an index picks from the palette, and one outside it gives
  // white.
  EXPECT_EQ(config->GetBrickColor(-1), engine::Color::White());
  EXPECT_EQ(config->GetBrickColor(1), (engine::Color{0, 1, 0, 1}));
  config->SetRecColor(0);
  // Index 2 lies past the two-colour palette, yet with a reference it is a shade: red and alpha
  // are both multiplied by 1.2, so 0.5 becomes 0.6.
  engine::Color shaded = config->GetBrickColor(2);
  EXPECT_FLOAT_EQ(shaded.r, 0.5f * 1.2f);
  EXPECT_FLOAT_EQ(shaded.a, 0.5f * 1.2f);
  config->SetRecColor(5);  // outside the palette
  // Index 0 exists in both palettes; the bad reference alone turns it white.
  EXPECT_EQ(config->GetBrickColor(0), engine::Color::White());
  EXPECT_EQ(config->GetTextColor(0), engine::Color::White());
  EXPECT_EQ(config->GeLauncherCategoryColor(3), engine::Color::White());
}

TEST_F(Tuning, ClassicStepsComeEveryThirdPhaseAfterTheMinimum) {
  config->m_classDiffModes = {{10, 1, 0.5f}, {53, 2, 1.0f}};
  EXPECT_EQ(config->GetClassicDiffMode(50), nullptr);
  EXPECT_EQ(config->GetClassicDiffMode(51), nullptr);
  // 52 and 55 are steps, 50 and 51 are not. At 52 the entry for 53 is not yet reached, so the one
  // for 10 applies; at 55 the one for 53 does.
  ASSERT_NE(config->GetClassicDiffMode(52), nullptr);
  EXPECT_EQ(config->GetClassicDiffMode(52)->m_level, 10);
  EXPECT_EQ(config->GetClassicDiffMode(55)->m_level, 53);
  // The only entry begins at 60, so the step at 52 finds nothing.
  config->m_classDiffModes = {{60, 1, 1}};
  EXPECT_EQ(config->GetClassicDiffMode(52), nullptr);
}

TEST_F(Tuning, WeightedRewardsStayInTheirCountRange) {
  // An empty reward list gives no reward, so a result has to be checked before it is dereferenced.
  EXPECT_FALSE(config->GetRandomPageReward());
  config->m_randomPageRewards = {{Data::RewardType::Item, "bomb", 1, 2, 4},
                                 {Data::RewardType::GamePoint, "", 3, 10, 10}};
  // The draw is random, so fifty draws are held against both ranges. The limits are inclusive, and
  // 10 to 10 leaves just 10.
  for (int i = 0; i < 50; ++i) {
    Data::Reward reward = *config->GetRandomPageReward();
    if (reward.m_type == Data::RewardType::Item)
      EXPECT_TRUE(reward.m_count >= 2 && reward.m_count <= 4) << reward.m_count;
    else
      EXPECT_EQ(reward.m_count, 10);
  }
}

class Bus : public testing::RicochetWorld {
 protected:
  // The listener table is static and outlives the test, so it is emptied here; a listener left
  // behind could be called in the next test.
  ~Bus() override { QIB::Sys::EventTable::Clear(); }
};

// A listener on an object, as screens have.
class Ear : public engine::Component {
 public:
  void Hear() { ++heard; }
  int heard = 0;
};

TEST_F(Bus, CallsInOrderTwiceWhenAddedTwiceAndReportsAFaultyRemoval) {
  // In the default mode a message without listeners is no error; the last line of this test uses
  // the mode that makes it one.
  EventMessenger::Broadcast(Message::UpdateDailyRewards);
  auto& ear = engine.CreateObject("ear").Add<Ear>();
  EventMessenger::AddListener(Message::LanguageChanged, Bind(ear, &Ear::Hear));
  EventMessenger::AddListener(Message::LanguageChanged, Bind(ear, &Ear::Hear));
  EventMessenger::Broadcast(Message::LanguageChanged);
  EXPECT_EQ(ear.heard, 2);
  EventMessenger::RemoveListener(Message::LanguageChanged, Bind(ear, &Ear::Hear));
  EventMessenger::RemoveListener(Message::LanguageChanged, Bind(ear, &Ear::Hear));
  // Two additions take two removals; the third finds nothing left and throws.
  EXPECT_THROW(EventMessenger::RemoveListener(Message::LanguageChanged, Bind(ear, &Ear::Hear)), MessengerError);
  EXPECT_THROW(EventMessenger::Broadcast(Message::Pause, MessengerMode::REQUIRE_LISTENER), MessengerError);
}

// A screen enabled twice hears once; disabled twice, or never enabled, it leaves without a fault, and what
// it leaves is only its own listening.
TEST_F(Bus, AHearingJoinsItsMessagesOnceAndLeavesOnlyThem) {
  auto& ear = engine.CreateObject("ear").Add<Ear>();
  auto& other = engine.CreateObject("other").Add<Ear>();
  EventMessenger::AddListener(Message::UpdateAssets, Bind(other, &Ear::Hear));
  Hearing hearing;
  hearing.Leave();
  for (int enabled = 0; enabled < 2; ++enabled)
    hearing.Join({{Message::UpdateAssets, Bind(ear, &Ear::Hear)}, {Message::LanguageChanged, Bind(ear, &Ear::Hear)}});
  EXPECT_TRUE(hearing.Joined());
  EventMessenger::Broadcast(Message::UpdateAssets);
  EventMessenger::Broadcast(Message::LanguageChanged);
  // One call for each of the two messages, though Join ran twice; a double entry would give 4.
  EXPECT_EQ(ear.heard, 2);
  hearing.Leave();
  hearing.Leave();
  EXPECT_FALSE(hearing.Joined());
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(ear.heard, 2);
  // The other listener heard UpdateAssets both times, before and after the hearing left it.
  EXPECT_EQ(other.heard, 2);
  EXPECT_EQ(EventMessenger::ListenerCount(Message::LanguageChanged), 0u);
}

TEST_F(Bus, ListenersOfADestroyedObjectAreNeverCalled) {
  auto& ear = engine.CreateObject("lobby").Add<Ear>();
  EventMessenger::AddListener(Message::UpdateAssets, Bind(ear, &Ear::Hear));
  ear.GetObject().Destroy();
  // A frame has to run for the destruction to take effect before the broadcast.
  Frames(1);
  EventMessenger::Broadcast(Message::UpdateAssets);  // would call freed memory if kept
  EXPECT_EQ(EventMessenger::ListenerCount(Message::UpdateAssets), 0u);
  // A message whose every listener is gone has no listener: a broadcast that needs one is told so.
  auto& gone = engine.CreateObject("hud").Add<Ear>();
  EventMessenger::AddListener(Message::StartPlay, Bind(gone, &Ear::Hear));
  gone.GetObject().Destroy();
  Frames(1);
  EXPECT_THROW(EventMessenger::Broadcast(Message::StartPlay, MessengerMode::REQUIRE_LISTENER), MessengerError);
}

TEST_F(Bus, ChangesDuringABroadcastWaitForTheNext) {
  int calls = 0;
  EventMessenger::AddListener(Message::EndPhase, QIB::Sys::Listener::Tagged(&calls, [&] {
                                ++calls;
                                // The address after calls serves only as a second identity for the
                                // new listener; nothing is read through it.
                                EventMessenger::AddListener(
                                    Message::EndPhase, QIB::Sys::Listener::Tagged(&calls + 1, [&] { calls += 10; }));
                              }));
  EventMessenger::Broadcast(Message::EndPhase);
  // A count of 1 shows that the listener added during the broadcast was not called in it;
  // otherwise it would be 11. The next broadcast adds 1 and 10, giving 12, and the listener added
  // in that one waits again.
  EXPECT_EQ(calls, 1);
  EventMessenger::Broadcast(Message::EndPhase);
  EXPECT_EQ(calls, 12);
}

class OptionsTest : public testing::RicochetWorld {};

TEST_F(OptionsTest, FlagsReadAboveZeroAndLanguageIsStoredOnFirstUse) {
  // Flags are stored as integers: 2 reads as on and -1 as off.
  store->SetInt("Ricochet.options.bgm", 2);
  EXPECT_TRUE(Options::MusicOn());
  store->SetInt("Ricochet.options.bgm", -1);
  EXPECT_FALSE(Options::MusicOn());
  EXPECT_TRUE(Options::AudoSignIn());
  EXPECT_TRUE(Options::Vibration()) << "on until switched off, as the shared vibration is";
  QIB::Table::TextTable::SetDeviceLanguage(QIB::SystemLanguage::Korean);
  // The first read stores the device's language, so the later change of the device to Polish no
  // longer matters.
  EXPECT_EQ(Options::Language(), QIB::SystemLanguage::Korean);
  QIB::Table::TextTable::SetDeviceLanguage(QIB::SystemLanguage::Polish);
  EXPECT_EQ(Options::Language(), QIB::SystemLanguage::Korean);
  EXPECT_EQ(QIB::Table::TextTable::Localize("item_bomb"), "폭탄");
  EXPECT_EQ(Options::LanguageCode(), "ko");
  // 900 is no language: it reads as Unknown, and the text falls back to English.
  store->SetInt("Ricochet.options.language", 900);
  EXPECT_EQ(Options::Language(), QIB::SystemLanguage::Unknown);
  EXPECT_EQ(QIB::Table::TextTable::Localize("item_bomb"), "Bomb");
  // The device language is static, so it is put back for tests that run afterwards.
  QIB::Table::TextTable::SetDeviceLanguage(QIB::SystemLanguage::English);
}

}  // namespace
}  // namespace Ricochet
