/*
 * Plays the reward screens as a user would: a layer is opened, time is run in small amounts, its
 * buttons or the back key are used, and the coins, items or open layers are checked. Rewards from
 * the wheel and the daily reward are paid into the player's record and shown in a reward message,
 * which has to be closed before the layer under it is on top again. Opening and closing take time,
 * so frames are run before the checks that depend on them. Missions, toasts, lobby marks and timed
 * banners are covered too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/template_library.h"
#include "framework/tween/tweener.h"
#include "hub_services/player_data_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/rewards_fixture.h"
#include "ricochet/screens/achievement_info.h"
#include "ricochet/screens/lobby_subscene.h"
#include "ricochet/screens/subscene_manager.h"
#include "ricochet/screens/template_parts.h"
#include "ricochet/screens/ui_daily_reward.h"
#include "ricochet/screens/ui_mission.h"
#include "ricochet/screens/ui_pause.h"
#include "ricochet/screens/ui_reward_message.h"
#include "ricochet/screens/ui_roulette.h"
#include "ricochet/screens/ui_toasts.h"

namespace Ricochet {
namespace {

using Reward = Data::Reward;
using State = Player::Achievement::State;

Reward CoinReward(std::int32_t count) {
  return Reward(Data::RewardType::GamePoint, "", count);
}

class RewardLayers : public testing::RewardsWorld {
 protected:
  // Sets the total by adding the difference, which may be negative: from 200 to 99 it adds -101.
  void SetCoins(int coins) { PlayerManager::AddGamePoint(coins - PlayerManager::GamePoints()); }
  // Confirms one reward per turn, waiting 0.6 s so the reveal is over and the confirm is not
  // ignored. It stops when the message closes, or after ten turns so a message that stays open
  // cannot hang the test.
  void CloseRewardMessages() {
    for (int i = 0; i < 10 && IsOpen("RewardMessage"); ++i) {
      RunFor(0.6);
      if (auto* message = dynamic_cast<UIRewardMessage*>(manager->PopupStack().back())) message->OnConfirm();
      Frames(2);
    }
  }
};

TEST_F(RewardLayers, EachConfirmRevealsTheNextRewardAfterItsRevealAndTheLastOneCloses) {
  // Rewards can be given as separate arguments, as here, or as one list, as in the next test.
  auto& message =
      Open<UIRewardMessage>("RewardMessage", QIB::UI::MakeArguments(CoinReward(10), CoinReward(20), CoinReward(30)));
  RunFor(0.3);
  ASSERT_TRUE(message.Current());
  EXPECT_EQ(message.Current()->m_count, 10);
  message.OnConfirm();  // during the reveal: ignored
  EXPECT_EQ(message.Current()->m_count, 10);
  for (int expected : {20, 30}) {
    RunFor(0.6);
    message.OnConfirm();
    EXPECT_EQ(message.Current()->m_count, expected);
  }
  RunFor(0.6);
  message.OnConfirm();
  Frames(2);
  EXPECT_FALSE(IsOpen("RewardMessage"));
}

TEST_F(RewardLayers, TheBackKeyClosesARewardMessageOnlyAfterARevealAndAnEmptyOneClosesByItself) {
  std::vector<Reward> list{CoinReward(1), CoinReward(2)};
  Open<UIRewardMessage>("RewardMessage", QIB::UI::MakeArguments(list));
  RunFor(0.4);
  engine.RunFrame(1.0 / 60, {{platform::InputEvent::Kind::BackKey, 0, 0, 0}});
  Frames(2);
  EXPECT_TRUE(IsOpen("RewardMessage"));
  // The first key came about 0.4 s in, during the reveal, and was ignored. The second closes the
  // whole message although only the first of two rewards has been shown.
  RunFor(0.5);
  engine.RunFrame(1.0 / 60, {{platform::InputEvent::Kind::BackKey, 0, 0, 0}});
  Frames(2);
  EXPECT_FALSE(IsOpen("RewardMessage"));

  Open<UIRewardMessage>("RewardMessage");
  RunFor(0.35);
  EXPECT_FALSE(IsOpen("RewardMessage"));
}

TEST(RouletteSlots, TheFirstSlotWhoseSummedWeightReachesTheDrawWins) {
  // The last number in each slot is the running sum: 50, 50 + 30 = 80, 80 + 20 = 100. A draw of
  // exactly 80 still belongs to slot 1, 80.5 goes to slot 2, and a draw above the last sum falls
  // back to slot 0.
  std::vector<UIRoulette::RandomReward> slots{
      {CoinReward(1), 50, 50}, {CoinReward(2), 30, 80}, {CoinReward(3), 20, 100}};
  EXPECT_EQ(UIRoulette::SlotFor(slots, 0), 0);
  EXPECT_EQ(UIRoulette::SlotFor(slots, 80), 1);
  EXPECT_EQ(UIRoulette::SlotFor(slots, 80.5), 2);
  EXPECT_EQ(UIRoulette::SlotFor(slots, 100.5), 0);
}

TEST(RouletteSlots, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  // The wheel reseeds with the whole seconds since start, so spins a second apart start from seeds one
  // apart: their first draws must not follow each other.
  std::vector<double> draws;
  for (std::int64_t seed = 100; seed < 300; ++seed) {
    engine::Random random;
    random.InitState(seed);
    draws.push_back(random.Range(0.0f, 100.0f));
  }
  int close = 0, rising = 0;
  std::set<int> tenths;
  for (std::size_t i = 1; i < draws.size(); ++i) {
    // Two independent draws from 0 to 100 lie less than 2 apart with chance 1 - 0.98 * 0.98, about
    // 0.04, which gives about 8 of the 199 pairs.
    close += std::abs(draws[i] - draws[i - 1]) < 2 ? 1 : 0;
    rising += draws[i] > draws[i - 1] ? 1 : 0;
    tenths.insert(static_cast<int>(draws[i] / 10));
  }
  EXPECT_LT(close, 20);  // about 8 of 199 by chance
  EXPECT_GT(rising, 70);
  EXPECT_LT(rising, 130);
  EXPECT_EQ(tenths.size(), 10u);
}

class Roulette : public RewardLayers {
 protected:
  Roulette() {
    // The pointer is good only while the wheel stays open; the wait lets the opening finish before
    // a test spins.
    wheel = &Open<UIRoulette>("Roulette");
    RunFor(0.6);
  }
  // Spins and waits for the wheel to stop and the reward message to be dismissed.
  void SpinToTheEnd() {
    // Leaves the reward message open: the caller has to check it and then call
    // CloseRewardMessages.
    wheel->OnSpin();
    RunFor(7.2);
  }
  UIRoulette* wheel = nullptr;
};

TEST_F(Roulette, OpeningSumsTheWeightsAndTheDaysFreeSpinCostsNothingAndStopsOnItsSlot) {
  ASSERT_EQ(wheel->m_rewards.size(), 12u);
  double sum = 0;
  for (const auto& slot : wheel->m_rewards) {
    EXPECT_DOUBLE_EQ(slot.m_checkValue, sum += slot.m_percentage);
    // Coins or ship parts: owned items are never spent.
    EXPECT_TRUE(slot.m_reward.m_type == Data::RewardType::GamePoint || slot.m_reward.m_value == "IT00100500");
  }
  EXPECT_TRUE(wheel->m_freeGroup->ActiveSelf());
  // Each slot gets its own amount, 10 to 120, so the coins paid show which slot won: slot 4 pays
  // 50.
  for (std::size_t i = 0; i < wheel->m_rewards.size(); ++i)
    wheel->m_rewards[i].m_reward = CoinReward(10 * static_cast<std::int32_t>(i + 1));
  SetCoins(500);
  SpinToTheEnd();
  ASSERT_TRUE(IsOpen("RewardMessage"));
  std::int32_t slot = wheel->TargetSlot();
  // Twelve slots share 360 degrees, 30 each, so slot 4 stops at 120.
  EXPECT_FLOAT_EQ(wheel->Angle(), static_cast<float>(slot) * 30);
  EXPECT_EQ(PlayerManager::DailySpinDay(), Today());
  EXPECT_EQ(PlayerManager::GamePoints(), 500 + 10 * (slot + 1));
  CloseRewardMessages();
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(wheel->m_payGroup->ActiveSelf());
  EXPECT_TRUE(wheel->m_spinButton->Interactable());
}

TEST_F(Roulette, LaterSpinsOfTheDayCostTheirPriceAndWithTooFewCoinsNothingTurns) {
  // Uses up the day's free spin, so the price of 100 applies: 99 coins are refused and kept, 100
  // are taken whole.
  PlayerManager::UpdateDailySpin();
  SetCoins(99);
  wheel->OnSpin();
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(PlayerManager::GamePoints(), 99);
  SetCoins(100);
  wheel->OnSpin();
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(PlayerManager::GamePoints(), 0);
  wheel->OnSpin();  // a tap while it turns takes nothing more
  EXPECT_EQ(PlayerManager::GamePoints(), 0);
}

class DailyReward : public RewardLayers {
 protected:
  // Attendance compares the day of the month only, so storing a different day is enough to make
  // today unclaimed. Day 1 serves unless today is the 1st, when 2 does.
  void NewDay() { Record().m_latestCheckDay = Today() == 1 ? 2 : 1; }
  UIDailyReward& OpenDaily() {
    // Closes whatever is on top, so reward messages have to be closed before this is called.
    // References to the earlier layer must not be used afterwards.
    if (IsOpen("DailyReward")) manager->PopupStack().back()->Close();
    Frames(2);
    return Open<UIDailyReward>("DailyReward");
  }
};

TEST_F(DailyReward, AClaimPaysTheDayJustReachedOnceAndTheCycleWrapsAfterTheSeventh) {
  int coins = PlayerManager::GamePoints();
  UIDailyReward& first = OpenDaily();
  ASSERT_EQ(first.Days().size(), 7u);
  EXPECT_TRUE(first.m_claimButton->Interactable());
  first.OnCollect();
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 10);  // day 1
  first.OnCollect();
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 10);
  EXPECT_FALSE(first.m_claimButton->Interactable());
  CloseRewardMessages();

  // Six days claimed, so the next claim reaches day 7 and pays its 3 parts; the one after starts
  // again at day 1 with 10 coins.
  Record().m_checkedDays = 6;
  NewDay();
  OpenDaily().OnCollect();
  EXPECT_EQ(PlayerManager::GetItemCount("part"), 3);  // day 7
  CloseRewardMessages();
  NewDay();
  coins = PlayerManager::GamePoints();
  OpenDaily().OnCollect();
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 10);  // day 1 again
}

TEST_F(DailyReward, ADayAlreadyClaimedShowsTheTimeToMidnightAndTheBonusPaysOnceADay) {
  config->m_dailyAdReward = CoinReward(25);
  PlayerManager::DailyCheck();
  // The new time must fall on the day of the month just claimed, or the claim button would be
  // active again. It leaves 30 seconds to midnight.
  clock.SetLocalTicks(engine::ToTicks({2026, 3, 14, 23, 59, 30}).value());
  UIDailyReward& daily = OpenDaily();
  EXPECT_FALSE(daily.m_claimButton->Interactable());
  EXPECT_EQ(daily.m_claimText->String(), "00:00:30");
  EXPECT_EQ(UIDailyReward::Countdown(engine::ToTicks({2026, 3, 14, 0, 0, 0}).value()), "24:00:00");
  int coins = PlayerManager::GamePoints();
  daily.OnAdvertising();
  daily.OnAdvertising();
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 25);
  EXPECT_FALSE(daily.m_adButton->Interactable());
}

class Missions : public RewardLayers {};

TEST_F(Missions, EachOpeningStartsAtTheFirstTabAndOnlyASecondChoiceOfTheSameTabWarns) {
  auto& mission = Open<UIMission>("Mission");
  EXPECT_EQ(mission.Category(), AchievementCategory::Daily);
  mission.OnWeeklyCategory();
  EXPECT_EQ(mission.Category(), AchievementCategory::Weekly);
  EXPECT_FALSE(Logged("Already set category"));
  mission.SetCategory(AchievementCategory::Weekly);
  EXPECT_TRUE(Logged("Already set category - Weekly"));
  mission.Close();
  Frames(2);
  auto& again = Open<UIMission>("Mission");
  EXPECT_EQ(again.Category(), AchievementCategory::Daily);
  // Still one: going back to Daily on the new opening is not taken as a second choice.
  EXPECT_EQ(CountLogged("Already set category"), 1);
}

TEST_F(Missions, ClaimingADailyMissionPaysItAndMovesTheDailyGroupMissionOn) {
  auto& mission = Open<UIMission>("Mission");
  achievements->IncrementAchievements(AchievementCondition::ATTENDANCE, 1);
  Player::Achievement* visit = achievements->FindAchievement("daily_c");
  ASSERT_TRUE(visit);
  int coins = PlayerManager::GamePoints();
  mission.OnClaim(*visit);
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 5);
  EXPECT_EQ(visit->m_state, State::Rewarded);
  EXPECT_EQ(mission.m_dailyGroupAchievementInfo->m_progressText->String(), "1/3");
  mission.OnClaim(*visit);  // refused: nothing more
  EXPECT_EQ(PlayerManager::GamePoints(), coins + 5);
}

TEST_F(RewardLayers, ToastsShowTheirTextAndCloseAfterTheirTimeOfGameTime) {
  auto& noti = Open<UINoti>("Noti", QIB::UI::MakeArguments("item_bomb"));
  EXPECT_EQ(noti.m_messageText->String(), "Bomb");
  noti.Close();
  Frames(2);
  auto& raw = Open<UINoti>("Noti", QIB::UI::MakeArguments("item_bomb", true));
  EXPECT_EQ(raw.m_messageText->String(), "item_bomb");
  // With game time stopped, three seconds of frames must not use up the toast's time.
  engine.SetTimeScale(0);
  RunFor(3);
  EXPECT_TRUE(IsOpen("Noti"));
  engine.SetTimeScale(1);
  RunFor(raw.m_duration + 0.1);
  EXPECT_FALSE(IsOpen("Noti"));
}

TEST_F(RewardLayers, ACompletedGoalOpensItsNoticeWithItsRowAndNoClaimButton) {
  // Returns whether a layer opened. The closed callback has to be handed to the layer, since the
  // list of notices is expected to be empty once it has closed.
  achievements->m_openNotice = [this](const std::shared_ptr<Player::Achievement>& entry, std::function<void()> closed) {
    QIB::UI::UILayer* layer = manager->Open("MissionNoti", QIB::UI::MakeArguments(entry));
    if (layer) layer->OnClosedCallback = std::move(closed);
    return layer != nullptr;
  };
  achievements->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 1, {"stage", "7"});
  Frames(1);
  auto* notice = dynamic_cast<UIMissionNoti*>(manager->PopupStack().back());
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->m_achievementInfo->Row()->m_id, "clear_7");
  EXPECT_FALSE(notice->m_achievementInfo->m_claimButton->GetObject().ActiveSelf());
  RunFor(notice->m_duration + 0.2);
  EXPECT_FALSE(IsOpen("MissionNoti"));
  EXPECT_TRUE(achievements->Notices().empty());
}

TEST_F(RewardLayers, EachLobbyVisitOfADayOffersTheDailyRewardUntilItIsClaimedAndEachClosingCountsAVisit) {
  engine::Object& root = engine.CreateObject("Subscenes");
  auto& subscenes = root.Add<SubsceneManager>();
  auto& lobby = root.CreateChild("Lobby").Add<LobbySubscene>();
  lobby.m_name = "Lobby";
  root.CreateChild("Other").Add<LobbySubscene>().m_name = "Other";
  engine.FlushCreated();
  subscenes.Initialize(nullptr);
  auto visit = [&](const char* name) {
    subscenes.Activate(name);
    Frames(3);
  };
  auto attendance = [&] {
    Player::Achievement* entry = achievements->FindAchievement("daily_c");
    return entry ? entry->m_point : 0;
  };
  visit("Lobby");
  ASSERT_TRUE(IsOpen("DailyReward"));
  manager->PopupStack().back()->Close();  // closed without claiming
  Frames(2);
  EXPECT_EQ(attendance(), 1);
  visit("Other");
  ASSERT_TRUE(IsOpen("DailyReward"));  // still unclaimed today
  dynamic_cast<UIDailyReward*>(manager->PopupStack().back())->OnCollect();
  // OnCollect puts a reward message on top; it has to go first so that the back of the stack is
  // the daily reward again.
  CloseRewardMessages();
  manager->PopupStack().back()->Close();
  Frames(2);
  visit("Lobby");
  EXPECT_FALSE(IsOpen("DailyReward"));
}

TEST_F(RewardLayers, TheLobbyMarksTheWheelAndTheDailyRewardWhileSomethingIsDueToday) {
  engine::Object& root = engine.CreateObject("Lobby");
  auto& lobby = root.Add<UILobby>();
  lobby.m_dailyRewardIndicator = &root.CreateChild("Daily");
  lobby.m_rouletteIndicator = &root.CreateChild("Wheel");
  auto& pulse = root.CreateChild("Pulse").Add<QIB::Tween::ScaleTweener>();
  pulse.m_loopStyle = QIB::Tween::LoopStyle::PingPong;
  lobby.m_rouletteTweener = &pulse;
  engine.FlushCreated();
  // No frame runs between these calls and the checks, so the marks must change inside the calls.
  lobby.UpdateRouletteStatus();
  lobby.UpdateDailyRewardStatus();
  EXPECT_TRUE(pulse.Enabled());
  EXPECT_TRUE(lobby.m_rouletteIndicator->ActiveSelf());
  EXPECT_TRUE(lobby.m_dailyRewardIndicator->ActiveSelf());
  PlayerManager::UpdateDailySpin();
  PlayerManager::DailyCheck();
  lobby.UpdateRouletteStatus();
  lobby.UpdateDailyRewardStatus();
  EXPECT_FALSE(pulse.Enabled());
  EXPECT_FALSE(lobby.m_rouletteIndicator->ActiveSelf());
  EXPECT_TRUE(lobby.m_dailyRewardIndicator->ActiveSelf());  // claimed, but the day's bonus still waits
  PlayerManager::SetAdRewarded();
  lobby.UpdateDailyRewardStatus();
  EXPECT_FALSE(lobby.m_dailyRewardIndicator->ActiveSelf());
}

// A banner goes by itself once its animation has played, however long that is, and a second opening gets its
// own full showing.
TEST_F(RewardLayers, TheStartAndWarningBannersCloseWhenTheirAnimationEnds) {
  auto banner = [](engine::Object& root, UIStartPlay& layer) {
    // The animator's 0.5 s state takes the place of the default animation, so it sets how long the
    // banner stays.
    layer.m_usingDefaultAnimation = false;
    auto& animator = root.Add<engine::Animator>();
    animator.AddState({.name = "Show", .length = 0.5f});
    layer.m_animation = &animator;
  };
  // The builders run later, when Open makes the layer, so they capture banner by value.
  QIB::TemplateLibrary::Register(
      "UI/Warning", engine::Template{"Warning", [banner](engine::Object& root) {
                                       banner(root,
                                              parts::LayerRoot<UIWarning>(root, QIB::UI::UILayer::Type::Tip, false));
                                     }});
  QIB::TemplateLibrary::Register(
      "UI/StartPlay",
      engine::Template{"StartPlay", [banner](engine::Object& root) {
                         banner(root, parts::LayerRoot<UIStartPlay>(root, QIB::UI::UILayer::Type::Tip, false));
                       }});
  // Warning comes twice: if the second opening carried on from the first one's finished animation,
  // it would be gone before the 0.4 s check. The 0.6 s check is past the 0.5 s end.
  for (const char* name : {"Warning", "Warning", "StartPlay"}) {
    Open<UIStartPlay>(name);
    RunFor(0.4);
    EXPECT_TRUE(IsOpen(name)) << name;
    RunFor(0.2);
    EXPECT_FALSE(IsOpen(name)) << name;
  }
}

}  // namespace
}  // namespace Ricochet
