/*
 * Exercises the panels opened from the home screen: wheel, skins, missions, quests, shop,
 * settings, sharing, rating and free coins. A test usually prepares the stored state, enters the
 * screen, opens a panel through HomeManager and takes the panel's component from Live. It then
 * presses by calling the panel's own methods and compares the coins, the stored entries and the
 * visible texts. The record, the preferences and the scene configuration are shared between these
 * steps, so what the screen reads at its start has to be set before Enter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/ball_selection.h"
#include "home/daily_mission.h"
#include "home/data.h"
#include "home/fortune_wheel.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "home/quest_list.h"
#include "home/rate.h"
#include "home/setting_manager.h"
#include "home/shop.h"
#include "hub_services/dialogs/insufficent_coin.h"
#include "hub_services/hub_world.h"
#include "hub_services/look/number.h"
#include "hub_services/meta/quest_book.h"
#include "hub_services/rank/rank_rule.h"
#include "hub_services/small/share.h"
#include "platform/preferences.h"

namespace home {
namespace {

// Checks the payout by angle apart from the panel, with the angles a spin can stop at.
TEST(FortuneWheelRules, TheSectorUnderThePointerIsTheOnePaid) {
  for (int index = 0; index < 12; ++index) {
    // Twelve sectors of 30 degrees follow five full turns, 1800 degrees, which fmod removes. Index
    // 0 gives -1830, which leaves -30; index 11 gives -2160, which leaves 0, so the last sector is
    // paid at zero and not at -360.
    float finalAngle = -(30.0f * static_cast<float>(index + 1) + 1800);
    EXPECT_EQ(WheelPayout(static_cast<int>(std::fmod(finalAngle, 360.0f))), kWheelCoins[static_cast<size_t>(index)]);
  }
  EXPECT_EQ(WheelPayout(static_cast<int>(std::fmod(-2160.0f, 360.0f))), 1000);
  // An angle between two stops still has a payout.
  EXPECT_EQ(WheelPayout(-15), 300);
  EXPECT_EQ(WheelEase(0), 0);
  EXPECT_EQ(WheelEase(1), 1);
  EXPECT_FLOAT_EQ(WheelEase(0.5f), 0.5f);
}

// The real home screen, with its panels.
class MetaPanels : public hub_services::testing::HubWorld {
 protected:
  // The scene's builder reads config through the fixture each time it runs, so a test can change
  // the configuration up to the moment it calls this.
  void Enter() {
    Engine().RegisterScene({"Init", [](engine::Scene&) {}, {}});
    Engine().RegisterScene({"home", [this](engine::Scene& scene) { BuildHomeScene(scene, config); }, {}});
    Engine().LoadScene(1);
    Frames(2);
    ASSERT_NE(HomeManager::_instance(), nullptr);
  }
  HomeConfig config{.version = "11"};
  HomeManager& Screen() { return *HomeManager::_instance(); }
  // Runs a frame first, so that a panel opened just before is in place when its component is
  // looked up.
  template <typename T>
  T& Live() {
    Frames(1);
    T* found = Engine().FindComponent<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Gives the first text found at or below the named object, or an empty string when the object or
  // its text does not exist.
  std::string Shown(const char* name) {
    engine::Object* object = Engine().Find(name);
    auto* text = object ? object->GetInChildren<engine::Text>() : nullptr;
    return text ? text->String() : "";
  }
  // Reads the stored claim state of a quest id. In these tests 1 can be claimed and 2 has been
  // claimed; an entry that was never written reads 0, the same as a cleared one.
  int Claim(int id) { return static_cast<int>(store->GetInt(hub_services::ClaimEntry(id), 0)); }
};

TEST_F(MetaPanels, OneSpinPaysItsSectorOnceAfterFourSecondsAndTheBackKeyWaitsForIt) {
  // A last turn five hours back makes a free spin ready as soon as the screen has run a frame.
  store->SetString(HomeManager::kLastFreeTurn, std::to_string(clock.LocalTicks() - 5 * engine::kTicksPerHour));
  Enter();
  Frames(1);
  ASSERT_TRUE(Screen()._isFreeTurnAvailable);
  Screen().ShowDailyReward();
  auto& wheel = Live<FortuneWheelManager>();
  auto* face = wheel.TurnButton->GetObject().Get<engine::Image>();
  EXPECT_FLOAT_EQ(face->GetColor().a, 1) << "a turn is ready: the spin button in full";
  wheel.TurnWheel();
  // No frame runs between the spin and this line, so the stored time must equal the clock exactly.
  EXPECT_EQ(store->GetString(HomeManager::kLastFreeTurn, ""), std::to_string(clock.LocalTicks()))
      << "the next interval starts at the spin";
  // Pressed while the wheel turns, the key has to be ignored: closing now would remove the window
  // before the coins are paid.
  BackKey();
  RunFor(1);
  ASSERT_NE(Engine().Find("Fortune Wheel Window(Clone)"), nullptr) << "a turning wheel stays";
  EXPECT_FLOAT_EQ(face->GetColor().a, 0.5f) << "the turn is spent: half clear";
  EXPECT_EQ(Record().Totalgold(), 0);
  // Together with the second above this makes 4.2 s, just past the four-second spin, at whose end
  // the coins arrive in one sum.
  RunFor(3.2);
  int paid = WheelPayout(static_cast<int>(std::fmod(wheel._finalAngle, 360.0f)));
  EXPECT_EQ(Record().Totalgold(), paid);
  // Exact equality holds because the wheel ends on the final angle itself and not on the last
  // eased step.
  EXPECT_EQ(wheel.Circle->GetTransform().LocalRotation(), wheel._finalAngle);
  ASSERT_EQ(wheel.sectorLabels.size(), kWheelCoins.size());
  for (auto& label : wheel.sectorLabels)  // every coin label reads upright wherever the wheel stopped
    EXPECT_NEAR(std::remainder(label->GetTransform().LocalRotation() + wheel._finalAngle, 360.0f), 0, 1e-3);
  // A second press without a free turn must neither spin nor pay; five seconds would be long
  // enough for a payment to show.
  wheel.TurnWheel();  // the turn is spent
  RunFor(5);
  EXPECT_EQ(Record().Totalgold(), paid);
  EXPECT_EQ(Screen().txtcoinamount->String(), hub_services::look::Number(paid));
  BackKey();
  Frames(1);
  EXPECT_EQ(Engine().Find("Fortune Wheel Window(Clone)"), nullptr);
}

// The balance counts up to what the spin paid in whole coins, as the home screen writes them, from a bare
// purse and from one past what a float holds exactly, and ends on the paid balance itself.
TEST_F(MetaPanels, TheWheelsBalanceCountsInWholeCoinsToExactlyWhatWasPaid) {
  for (int before : {0, 16777217}) {
    SCOPED_TRACE(before);
    // Set again in each pass, because the spin of the first pass started a new interval.
    store->SetString(HomeManager::kLastFreeTurn, std::to_string(clock.LocalTicks() - 5 * engine::kTicksPerHour));
    Record().SetTotalgold(before);
    Enter();
    Screen().ShowDailyReward();
    auto& wheel = Live<FortuneWheelManager>();
    wheel.TurnWheel();
    std::vector<std::string> shown;
    // Five seconds cover the four-second spin and the count after it. The text is sampled at each
    // frame and kept when it changes, so the list holds the sequence the player sees.
    for (int frame = 0; frame < 5 * 60; ++frame) {
      Frames(1);
      const std::string& text = wheel.CurrentCoinsText->String();
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    const int paid = Record().Totalgold() - before;
    ASSERT_GT(paid, 0);
    // More than two different texts means that at least one value lies between the first and the
    // last.
    ASSERT_GT(shown.size(), 2u) << "it counts";
    std::int64_t last = before;
    for (const std::string& text : shown) {
      std::string digits;
      for (char c : text)
        if (c != ',') digits += c;
      // With the commas taken out just digits may remain; a decimal point, a minus sign or an
      // exponent would be caught here.
      ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << text;
      std::int64_t value = std::stoll(digits);
      EXPECT_EQ(text, hub_services::look::Number(value)) << "grouped as everywhere";
      // Starts from the balance before the spin, so a count that dips below it or steps back
      // fails.
      EXPECT_GE(value, last) << text;
      last = value;
    }
    EXPECT_EQ(shown.back(), hub_services::look::Number(before + paid));
    BackKey();
    Frames(1);
  }
}

// With no spin ready the wheel's row of buttons offers a way out rather than lying empty; while a spin is
// ready, or the wheel turns with its corner close hidden, Spin has the row, or nothing does.
TEST_F(MetaPanels, TheWheelsRowHoldsCloseWhenNoSpinIsReady) {
  // Nothing is stored beforehand, so this start writes the present time as the last turn and the
  // first spin is still a full interval away.
  Enter();
  Screen().ShowDailyReward();
  auto& wheel = Live<FortuneWheelManager>();
  Frames(1);
  engine::Object* close = Engine().Find("Done");
  ASSERT_NE(close, nullptr) << "no spin is ready on a first day";
  EXPECT_FALSE(wheel.TurnButton->GetObject().ActiveSelf());
  EXPECT_EQ(close->GetInChildren<engine::Text>()->String(), "Close");
  // Hiding the corner close by hand gives the row the state it has during a spin, without having
  // to spin; the row follows on the next frame.
  wheel._closebutton->SetActive(false);  // as while the wheel turns
  Frames(1);
  EXPECT_FALSE(close->ActiveSelf());
}

// The skin panel's main button says what a press does for the skin picked: buy one on sale, wear one owned,
// and nothing new for the one worn, when it is unusable.
TEST_F(MetaPanels, TheSkinPanelsButtonSaysWhatAPressDoes) {
  Enter();
  Screen().ShowBallSelection();
  auto& shop = Live<BallSelectionns>();
  // Runs a frame so the panel can refresh its button, then joins the caption and the usable state
  // into one string, so that one comparison covers both.
  const auto says = [this] {
    Frames(1);
    const engine::Object* button = Engine().Find("Select");
    const bool usable = button && button->Get<engine::Button>()->Interactable();
    return Shown("Select") + (usable ? "" : " (unusable)");
  };
  EXPECT_EQ(says(), "Selected (unusable)");
  // The caption is Buy although the purse is empty: it depends on whether the skin is owned, not
  // on whether it can be paid for.
  shop.ballSelect(1);
  EXPECT_EQ(says(), "Buy");
  Record().SetTotalgold(500);
  // Buying also puts the skin on, so the button goes straight from Buy to Selected. Skin 0, owned
  // but no longer worn, then offers Select.
  shop.selectBallNo();
  EXPECT_EQ(says(), "Selected (unusable)");
  shop.ballSelect(0);
  EXPECT_EQ(says(), "Select");
}

TEST_F(MetaPanels, TheFirstDayHasMissionsAndAClaimPaysFiftyOnce) {
  Enter();
  Screen().DailyMission();
  auto& panel = Live<DailyMission>();
  Data& data = *Data::_databaseInstance();
  ASSERT_EQ(data.DM_list.size(), 3u);
  EXPECT_GT(data.DM_list[0].count, 0) << "missions on the very first day";
  // Marks the first mission as reached, which is claim state 1. SetData then has to reload the
  // row, numbered from 1, before its button can be pressed.
  data.UpdateDailyMissionCheck(0, 1);
  auto* item = Engine().Find("Mission1")->Get<DailymissionItem>();
  item->SetData(1);
  EXPECT_TRUE(item->row.rewardBtn->Interactable());
  item->claim();
  // The second claim finds state 2 and must pay nothing, so the balance stays at 50.
  item->claim();
  EXPECT_EQ(Record().Totalgold(), 50);
  EXPECT_EQ(Record().DmScoreClm(), 2);
  // Reaching the same target again must not turn state 2 back into 1, or the reward could be
  // claimed once more.
  data.UpdateDailyMissionCheck(0, 1);
  EXPECT_EQ(Record().DmScoreClm(), 2) << "a claimed mission stays claimed";
  EXPECT_EQ(Screen().txtcoinamount->String(), "50");
  EXPECT_EQ(Shown("Toast"), "50");
  EXPECT_EQ(item->row.fillerText->String(), "0/" + std::to_string(data.DM_list[0].count))
      << "a score is of one run: the row keeps no count, claimed or not";
  (void)panel;
}

TEST_F(MetaPanels, QuestBarsShowTheirCountersPastTheTargetAndTheOneRunKindsNone) {
  // 100000 lies beyond the target of the quest on total score. The text keeps the full counter,
  // while the bar stops at 1.
  Record().SetTotalScore(100000);
  store->SetInt(hub_services::ClaimEntry(hub_services::kClaimbtnid[3] + 1), 1);  // kind 4, reached in a run
  Enter();
  Screen().Quest();
  Live<QuestList>();
  const std::vector<Quest_Data>& targets = Data::_databaseInstance()->quest_list;
  // The checks below read targets up to index 7, so the list needs at least eight entries.
  ASSERT_GE(targets.size(), 8u);
  auto& total = *Engine().Find("Quest2")->Get<QuestItem>();
  EXPECT_EQ(total.row.fillerText->String(), "100000/" + std::to_string(targets[2].count));
  EXPECT_FLOAT_EQ(total.row.filler->Value(), 1);
  auto& single = *Engine().Find("Quest4")->Get<QuestItem>();
  EXPECT_EQ(single.row.fillerText->String(), "0/" + std::to_string(targets[7].count));
  // The row reads 0 of its target and can still be claimed: the stored state decides about the
  // button, not the counter shown.
  EXPECT_TRUE(single.row.rewardBtn->Interactable());
}

TEST_F(MetaPanels, AQuestClaimMovesTheBarAndAFullBarIsARankUp) {
  // The numbers in kClaimbtnid count from 0 and the stored ids from 1, hence the added one.
  int kind1 = hub_services::kClaimbtnid[0] + 1, kind3 = hub_services::kClaimbtnid[2] + 1;
  for (int id : {kind1, kind3}) {  // completed in a run, as the game marks them
    store->SetInt(hub_services::CompleteEntry(id), 1);
    store->SetInt(hub_services::ClaimEntry(id), 1);
  }
  Record().SetRanking(0.5f);
  int timerResets = 0;
  // Has to be set before Enter, since the screen receives its configuration when the scene is
  // built.
  config.resetQuestTimer = [&timerResets] { ++timerResets; };
  Enter();
  Screen().Quest();
  Live<QuestList>();
  auto* third = Engine().Find("Quest3")->Get<QuestItem>();
  third->claim();
  // This quest adds 0.3 to the bar: 0.5 becomes 0.8, which is short of a full bar, so the rank
  // stays 0.
  EXPECT_FLOAT_EQ(Record().Ranking(), 0.8f);
  EXPECT_EQ(Record().Totalgold(), 50);
  EXPECT_EQ(Claim(kind3), 2);
  EXPECT_EQ(Record().Rank(), 0);

  // At 0.95 the next claim fills the bar. What goes over the edge is dropped, and the new rank
  // starts at 0.
  Record().SetRanking(0.95f);
  // The item is looked up and used in one go, because the rank-up replaces the quest panel and the
  // old rows go with it. The two frames let the dialog and the new panel appear.
  Engine().Find("Quest1")->Get<QuestItem>()->claim();
  Frames(2);
  EXPECT_EQ(Record().Rank(), 1);
  EXPECT_EQ(Record().Totalgold(), 50 + 50 + 500 + hub_services::LevelUpCoins(1));
  EXPECT_FLOAT_EQ(Record().Ranking(), 0);
  EXPECT_EQ(Claim(kind3), 0) << "a quest rank-up starts every quest again";
  EXPECT_EQ(timerResets, 1) << "and the game's quest timer";
  EXPECT_NE(Engine().Find("LevelUp(Clone)"), nullptr);
  ASSERT_NE(Engine().Find("Quest(Clone)"), nullptr) << "a fresh panel replaced the old";
  EXPECT_EQ(Screen().txtrankinfo->String(), "1");
  // 50 + 50 for the claims, 500 for the quest rank-up and 500 from the dialog for rank 1.
  EXPECT_EQ(Screen().txtcoinamount->String(), "1100") << "the top bar shows what the dialog paid too";
  EXPECT_EQ(Data::_databaseInstance()->mydata, 2);
}

TEST_F(MetaPanels, AVersionChangeKeepsEveryQuestStateUnderItsOwnId) {
  // Leaves a gap in front of the stored id. States rewritten by position in a list would slide
  // down, and the 2 of id 5 would turn up under another id.
  store->SetInt(hub_services::ClaimEntry(5), 2);  // ids 1 to 4 never stored
  config.version = "12";                          // the last one seen is 11, the default
  Enter();
  EXPECT_EQ(Claim(5), 2);
  EXPECT_EQ(Claim(1), 0);
  EXPECT_EQ(store->GetInt("CurrentVersion", 0), 12) << "the application's own version is what is kept";
  // HasKey is needed here, because Claim reads 0 both for a stored 0 and for an entry that is not
  // there.
  EXPECT_TRUE(store->HasKey(hub_services::ClaimEntry(1))) << "every id is written back";

  // The application's own version text is no whole number, so it reads 0: one more rewrite, nothing moved.
  Data& data = *Data::_databaseInstance();
  data.versionText = "0.1.0";
  data.openDB();
  // The default of -1 tells a stored 0 from an entry that was never written.
  EXPECT_EQ(store->GetInt("CurrentVersion", -1), 0);
  EXPECT_EQ(Claim(5), 2);
}

TEST_F(MetaPanels, TheQuestDataReadsAndClearsTheStatesOfEachId) {
  Enter();
  Data& data = *Data::_databaseInstance();
  ASSERT_GE(data.quest_list.size(), 3u);
  store->SetInt(hub_services::CompleteEntry(3), 1);
  store->SetInt(hub_services::ClaimEntry(3), 2);
  // The first step copies the stored claim states into claimeBtnDetails; setValueOnVariable then
  // brings claim and completion into the quest list. Both lists count from 0, so id 3 is at index
  // 2.
  EXPECT_EQ(data.CheckMilestoneClaimClearNo(), hub_services::kQuestLastId);
  EXPECT_EQ(data.claimeBtnDetails[2], 2) << "id 3 is the third copy";
  data.setValueOnVariable();
  EXPECT_EQ(data.quest_list[2].checkcomplete, 1);
  EXPECT_EQ(data.quest_list[2].claimbtn, 2);
  // Clears the claim state in the store and in the loaded list together, so the two cannot
  // disagree afterwards.
  data.clearAllclaimedBtnValue();
  EXPECT_EQ(Claim(3), 0);
  EXPECT_EQ(data.quest_list[2].claimbtn, 0);
  EXPECT_EQ(store->GetInt(hub_services::CompleteEntry(3), 0), 1) << "completion is left as it is";
}

TEST_F(MetaPanels, TheShopSellsForCoinsAndDiamondsTogetherFromItsRank) {
  Record().SetRank(1);
  Enter();
  Screen().Shop();
  auto& shop = Live<Shop>();
  EXPECT_FALSE(shop.Lockimg[1]->ActiveSelf()) << "the bomb opens at rank 1, the rank held";
  EXPECT_TRUE(shop.Lockimg[2]->ActiveSelf());
  Record().SetTotalgold(shop.price[0]);
  // Full coins and one diamond too few: both amounts have to be checked before either is taken, or
  // the coins would be lost on a purchase that fails.
  Record().SetTotaldiamond(shop.Diamondprice[0] - 1);
  shop.Puchaseclick(0);
  Frames(1);
  EXPECT_EQ(Record().Totalgold(), shop.price[0]) << "one diamond short: nothing is paid";
  ASSERT_NE(Engine().Find("InsufficentCoin(Clone)"), nullptr);
  auto* notice = Engine().Find("InsufficentCoin(Clone)")->Get<hub_services::Insufficentcoin>();
  EXPECT_EQ(notice->title->String(), "Not enough diamonds") << "the coins were there";
  // With exactly the price in both currencies the purchase goes through and both balances end at
  // 0, so having just enough is enough.
  Record().SetTotaldiamond(shop.Diamondprice[0]);
  shop.Puchaseclick(0);
  EXPECT_EQ(Record().Totalgold(), 0);
  EXPECT_EQ(Record().Totaldiamond(), 0);
  EXPECT_EQ(Record().MagnetPowerCount(), 1);
  EXPECT_EQ(shop.purchasedpowertext[0]->String(), "Held 1");
  EXPECT_EQ(Screen().txtcoinamount->String(), "0");
  shop.Puchaseclick(3);  // still locked
  EXPECT_EQ(Record().XScorePowerCount(), 0);
}

TEST_F(MetaPanels, TheOneSettingsPanelShowsOnTopAndItsCarouselStopsAtBothEnds) {
  Record().SetColorcount(6);
  Enter();
  Screen().ShowSetting();
  // The second call must reuse the panel that is open, not add another.
  Screen().ShowSetting();
  Frames(1);
  std::vector<SettingManager*> panels = Engine().FindComponents<SettingManager>();
  ASSERT_EQ(panels.size(), 1u);
  SettingManager& settings = *panels[0];
  // The last child of a parent is drawn over its siblings.
  EXPECT_EQ(settings.GetObject().Parent()->Children().back().get(), &settings.GetObject()) << "on top";
  EXPECT_FALSE(settings.NextBtn->Interactable());
  // 6 is the last picture, so Next must leave the stored choice alone even when it is called past
  // its disabled button.
  settings.Next();
  EXPECT_EQ(Record().Colorcount(), 6);
  // Eight steps back from 6 are two more than there are pictures, so the choice has to stop at 0.
  for (int i = 0; i < 8; ++i)
    settings.Prev();
  // Lets the strip come to rest before its position is measured: six pictures of 150 units at 10
  // units a frame take 90 frames, and this runs 180.
  RunFor(3);
  EXPECT_EQ(Record().Colorcount(), 0);
  EXPECT_FALSE(settings.BackBtn->Interactable());
  // 500 x the 0.02 s physics step a frame, whatever the frame rate: 10 units, and 15 frames a picture.
  auto stripX = [&settings] { return settings.selectedsnakePanel->Rect()->AnchoredPosition().x; };
  EXPECT_EQ(stripX(), 0);
  settings.Next();
  Frames(1);
  EXPECT_EQ(stripX(), -10);
  Frames(14);
  EXPECT_EQ(stripX(), -150);
  Frames(5);
  EXPECT_EQ(stripX(), -150) << "it rests on the picture";
  BackKey();
  EXPECT_FALSE(settings.GetObject().ActiveSelf()) << "the back key closes it";
}

TEST_F(MetaPanels, TheSettingsPanelOpensOnTheStoredSwitches) {
  // The three switches are given mixed values, so a panel that showed its defaults, or mixed up
  // music and sound, would show a wrong picture. Vibration is kept in the preferences directly,
  // the other two in the record.
  Record().SetMusic(0);
  Record().SetSFX(1);
  store->SetInt("Vibrate", 0);
  Enter();
  Screen().ShowSetting();
  auto& settings = Live<SettingManager>();
  EXPECT_EQ(settings.imageChnageMusic->GetSprite()->name, "Off");
  EXPECT_EQ(settings.imageChnageSound->GetSprite()->name, "SFXOn");
  EXPECT_EQ(settings.vibrationImage->GetSprite()->name, "icon_vibration_off");
}

TEST_F(MetaPanels, SharingHandsOnAnInvitationAMomentAfterThePress) {
  Enter();
  // Put together from the fixed words and the store page of this engine, so the text can be
  // compared as a whole.
  std::string invitation = "Download Pentacade Awesome game from " + hub_services::StorePage(Engine());
  EXPECT_EQ(hub_services::ShareIntent::AppText(Engine()), invitation);
  Screen().ShareUs();
  Frames(1);
  EXPECT_EQ(host->Clipboard(), "");
  RunFor(0.3);
  EXPECT_EQ(host->Clipboard(), invitation);
  ASSERT_NE(Engine().Find("Notice"), nullptr) << "the player is told where the text went";
  // Sharing a score copies at once, without the short wait that follows the press of the share
  // button.
  hub_services::ShareIntent::ShareScore(Engine(), "120");
  EXPECT_EQ(host->Clipboard(), "My score is 120. " + invitation);
}

TEST_F(MetaPanels, RatingMarksItAndKeepsThePanelForNextTime) {
  Enter();
  Screen().RateUs();
  Frames(1);
  Engine().FindComponent<Rate>()->Rateus();
  Frames(2);
  EXPECT_EQ(Record().Rate(), 1);
  // The panel is hidden and not destroyed, so the screen's reference stays valid and the next
  // RateUs shows the same object again.
  ASSERT_TRUE(Screen().RateusPrefeb);
  EXPECT_FALSE(Screen().RateusPrefeb->ActiveSelf());
  Screen().RateUs();
  EXPECT_TRUE(Screen().RateusPrefeb->ActiveSelf());
}

TEST_F(MetaPanels, TheFreeCoinsSayWhenTheyFindNoVideo) {
  // Set before StartAds, so that no video can be loaded when the ads start.
  ads.available = false;
  StartAds();
  Enter();
  engine::Object& notice = *Screen().noVideo;
  Screen().ShowRewared();
  EXPECT_TRUE(notice.ActiveSelf()) << "no video: the press says so";
  EXPECT_EQ(Record().Totalgold(), 0);
  // Waits a little longer than the notice's own time, after which it has to hide by itself.
  RunFor(Screen().noVideoSeconds + 0.2);
  EXPECT_FALSE(notice.ActiveSelf()) << "and the notice goes";

  ads.available = true;
  // Having videos available is not enough, as one must be loaded first. This press asks for it,
  // and the wait for the notice to go gives it time to arrive.
  Screen().ShowRewared();  // none loaded yet: the notice again, and the next one is asked for
  EXPECT_TRUE(notice.ActiveSelf());
  RunFor(Screen().noVideoSeconds + 0.2);
  Screen().ShowRewared();
  EXPECT_FALSE(notice.ActiveSelf()) << "a video shows: no notice";
  ads.End(platform::AdOutcome::Rewarded);
  // The reward is credited in the frames after the video ends, not inside the call to End.
  Frames(2);
  EXPECT_EQ(Record().Totalgold(), kFreeCoins);
}

TEST_F(MetaPanels, SkinsCostOnlyWhatTheyPriceAndFreeCoinsNeedNoPanel) {
  StartAds();
  Enter();
  Screen().ShowRewared();
  ads.End(platform::AdOutcome::Rewarded);
  Frames(2);
  EXPECT_EQ(Record().Totalgold(), kFreeCoins) << "paid without the skin panel ever opening";

  Screen().ShowBallSelection();
  auto& skins = Live<BallSelectionns>();
  skins.selectBallNo();  // nothing picked: the skin in use, free
  EXPECT_EQ(Record().Totalgold(), kFreeCoins);
  // The default of -1 shows that skin 0 was really written as the one in use.
  EXPECT_EQ(store->GetInt("Ball", -1), 0);
  // Exactly the price of skin 2, so buying it must leave a purse of 0.
  Record().SetTotalgold(skins.ballValue[2]);
  skins.ballSelect(2);
  skins.selectBallNo();
  EXPECT_EQ(Record().Totalgold(), 0);
  // The entry named after the skin's number holds 0 once it is bought. The default of 1000 keeps
  // an unwritten entry from passing as owned.
  EXPECT_EQ(store->GetInt("2", 1000), 0);
  EXPECT_EQ(store->GetInt("Ball", -1), 2);
  skins.ballSelect(0);
  skins.selectBallNo();
  EXPECT_EQ(store->GetInt("Ball", -1), 0) << "an owned skin costs nothing";
  // The purse is empty after skin 2, so an unowned skin leads to the offer of free coins.
  skins.ballSelect(5);
  skins.selectBallNo();
  EXPECT_TRUE(skins.extraCoinPanel->ActiveSelf()) << "short of coins: the free-coins offer";

  skins.isOnline = [] { return false; };
  // Remembers how many rewarded ads were asked for, so the offline press can be shown to add none.
  int loads = ads.loads[platform::AdKind::Rewarded];
  skins.RewaredCoin();
  EXPECT_TRUE(skins.noconnection->ActiveSelf()) << "offline: the notice, and no ad is asked for";
  EXPECT_EQ(ads.loads[platform::AdKind::Rewarded], loads);
  skins.noconnection->SetActive(false);
  // Back online the same press shows the video, and its reward both pays the coins and closes the
  // offer.
  skins.isOnline = [] { return true; };
  skins.RewaredCoin();
  EXPECT_FALSE(skins.noconnection->ActiveSelf());
  ads.End(platform::AdOutcome::Rewarded);
  Frames(2);
  EXPECT_EQ(Record().Totalgold(), kFreeCoins) << "0 after the skin bought, then the free coins";
  EXPECT_FALSE(skins.extraCoinPanel->ActiveSelf()) << "paid: the offer goes";
}

}  // namespace
}  // namespace home
