#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/rewards_fixture.h"
#include "ricochet/screens/consent_quit.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/ui_play.h"
#include "ricochet/screens/ui_setting.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet::testing {
namespace {

// Widgets and screens on a canvas, with the game's screen templates.
class ScreenWorld : public InterfaceWorld {
 protected:
  ScreenWorld() : InterfaceWorld(RegisterScreenTemplates) {}
  engine::Text& Label(engine::Object& parent, const char* name) {
    engine::Object& child = parent.CreateChild(name);
    child.MakeRect();
    return child.Add<engine::Text>();
  }
  // How often a message is heard from here on.
  int& Count(Message message) {
    int& count = heard[static_cast<int>(message)];
    EventMessenger::AddListener(message, QIB::Sys::Listener::Tagged(&count, [&count] { ++count; }));
    listened.emplace_back(message, &count);
    return count;
  }
  ~ScreenWorld() override {
    for (auto& [message, tag] : listened)
      EventMessenger::RemoveListener(message, QIB::Sys::Listener::Tagged(tag, {}));
  }
  std::vector<std::pair<Message, int*>> listened;
  std::map<int, int> heard;
};

TEST_F(ScreenWorld, ARewardShowsCoinsAsACountAndItemsByName) {
  engine::Object& object = engine.CreateObject("Reward");
  object.MakeRect();
  auto& reward = object.Add<RewardInfo>();
  reward.m_nameText = &Label(object, "Name");
  reward.m_countText = &Label(object, "Count");
  engine.FlushCreated();
  reward.SetReward(Data::Reward(Data::RewardType::GamePoint, "", 1500));
  EXPECT_EQ(reward.m_countText->String(), "x 1,500");
  EXPECT_FALSE(reward.m_nameText->GetObject().ActiveSelf());
  // Without a count label the name carries the count.
  reward.m_countText = {};
  reward.SetReward(Data::Reward(Data::RewardType::Item, "bomb", 3));
  EXPECT_EQ(reward.m_nameText->String(), "Bomb x 3");
  EXPECT_TRUE(reward.m_nameText->GetObject().ActiveSelf());
}

TEST_F(ScreenWorld, AnOwnedItemSwitchesFromPriceToCountAndARequiredOneTurnsRed) {
  engine::Object& object = engine.CreateObject("Owned");
  object.MakeRect();
  auto& owned = object.Add<ItemInstanceInfo>();
  owned.m_countText = &Label(object, "Count");
  owned.m_priceText = &Label(object, "Price");
  engine::Object& other = engine.CreateObject("Required");
  other.MakeRect();
  auto& required = other.Add<ItemRequiredInfo>();
  required.m_countText = &Label(other, "Count");
  engine.FlushCreated();
  owned.SetItem("part");
  required.SetItem(tables->Get<Data::ItemTable>()->FindShared("part"), 5);
  EXPECT_TRUE(owned.m_priceText->GetObject().ActiveSelf());
  EXPECT_EQ(owned.m_priceText->String(), "50");
  EXPECT_FALSE(owned.m_countText->GetObject().ActiveSelf());
  EXPECT_EQ(required.m_countText->GetColor(), required.m_notEnoughColor);
  PlayerManager::AddItem("part", 4);
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(owned.m_countText->String(), "x 4");
  EXPECT_FALSE(owned.m_priceText->GetObject().ActiveSelf());
  EXPECT_EQ(required.m_countText->String(), "x 5");
  EXPECT_EQ(required.m_countText->GetColor(), required.m_notEnoughColor);
  PlayerManager::AddItem("part", 1);
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(required.m_countText->GetColor(), required.m_enoughColor);
  // A hidden widget stops listening.
  object.SetActive(false);
  PlayerManager::AddItem("part", 1);
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(owned.m_countText->String(), "x 5");
  EXPECT_EQ(owned.Count(), 6);
}

TEST_F(ScreenWorld, ItemPicturesFollowTheirIdsAndAnyOtherTakesTheFirst) {
  struct Case {
    const char* id;
    size_t index;
  } cases[] = {{"IT00100100", 1}, {"IT00100200", 0}, {"IT00100300", 6}, {"IT00100400", 5}, {"IT00100500", 3},
               {"IT00100600", 2}, {"IT00100700", 7}, {"IT00100800", 4}, {"IT00100900", 0}, {"", 0}};
  for (const Case& test : cases)
    EXPECT_EQ(SpriteInsert::IndexOf(test.id), test.index) << test.id;
}

TEST_F(ScreenWorld, OpeningTheSettingsStoresNothingAndTheFirstChangeIsHeard) {
  int& options = Count(Message::OptionChanged);
  int& languages = Count(Message::LanguageChanged);
  auto* setting = manager->Open<UISetting>("Setting");
  ASSERT_NE(setting, nullptr);
  RunFor(0.5);
  EXPECT_TRUE(setting->IsInitialized());
  EXPECT_EQ(options, 0);
  EXPECT_EQ(languages, 0);
  EXPECT_EQ(setting->m_versionText->String().rfind("version ", 0), 0u);
  setting->OnVibrationToggle(true);
  EXPECT_TRUE(Options::Vibration());
  EXPECT_EQ(options, 1);
  // English is first, so the one before it is the last supported language.
  ASSERT_EQ(setting->m_supportLanguages.front(), QIB::SystemLanguage::English);
  setting->OnPrevLanguage();
  EXPECT_EQ(Options::Language(), setting->m_supportLanguages.back());
  setting->OnNextLanguage();
  EXPECT_EQ(Options::Language(), QIB::SystemLanguage::English);
  EXPECT_EQ(languages, 2);
}

TEST_F(ScreenWorld, WithdrawingTheConsentStoresItWithdrawn) {
  Options::SetTermsAndPrivacyAgreed(true);
  auto* setting = manager->Open<UISetting>("Setting");
  ASSERT_NE(setting, nullptr);
  setting->OnWithdrawConsent();
  RunFor(0.5);
  auto stack = manager->PopupStack();
  auto* withdraw = dynamic_cast<UIWithdrawConsent*>(stack.back());
  ASSERT_NE(withdraw, nullptr);
  withdraw->OnWithdraw();
  EXPECT_FALSE(Options::TermsAndPrivacyAgreed());
}

TEST_F(ScreenWorld, TheConsentAgreesOnlyOnceEveryToggleIsOn) {
  Options::SetTermsAndPrivacyAgreed(false);
  engine::Object& root = engine.CreateObject("KRStipulation");
  root.MakeRect();
  auto& consent = root.Add<UIKRStipulation>();
  for (const char* name : {"Terms", "Privacy", "Age"}) {
    engine::Object& child = root.CreateChild(name);
    child.MakeRect();
    consent.m_toggles.emplace_back(child.Add<engine::Toggle>());
  }
  engine.FlushCreated();
  consent.m_toggles[0]->SetIsOn(true);
  consent.m_toggles[1]->SetIsOn(true);
  consent.OnToggle(true);
  EXPECT_TRUE(Logged("Toggle is off - Age"));
  EXPECT_FALSE(consent.IsAgreed());
  EXPECT_FALSE(Options::TermsAndPrivacyAgreed());
  consent.m_toggles[2]->SetIsOn(true);
  consent.OnToggle(true);
  EXPECT_TRUE(consent.IsAgreed());
  EXPECT_TRUE(Options::TermsAndPrivacyAgreed());
  EXPECT_FALSE(consent.m_toggles[0]->Interactable());
}

TEST_F(ScreenWorld, HowToPlayTurnsItsPagesWithinTheirEnds) {
  auto* guide = manager->Open<UIHowToPlay>("HowToPlay");
  ASSERT_NE(guide, nullptr);
  int last = static_cast<int>(guide->m_pages.size()) - 1;
  ASSERT_GE(last, 2);
  EXPECT_FALSE(guide->m_prevButton->Interactable());
  EXPECT_TRUE(guide->m_nextButton->Interactable());
  for (int i = 0; i < last + 2; ++i)
    guide->OnNext();
  EXPECT_EQ(guide->CurrentPage(), last);
  EXPECT_FALSE(guide->m_nextButton->Interactable());
  EXPECT_TRUE(guide->m_prevButton->Interactable());
  guide->OnPrev();
  EXPECT_EQ(guide->CurrentPage(), last - 1);
}

TEST_F(ScreenWorld, TheItemGuideListsEveryItem) {
  auto* guide = manager->Open<UIItemGuide>("ItemGuide");
  ASSERT_NE(guide, nullptr);
  RunFor(0.2);
  const auto& rows = guide->m_listAdapter->m_rows;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_itemInfo->m_nameText->String(), "Bomb");
  EXPECT_TRUE(rows[1].m_itemInfo->GetObject().ActiveSelf());
  EXPECT_FALSE(rows[2].m_itemInfo->GetObject().ActiveSelf());  // the made-up table holds two
}

TEST_F(ScreenWorld, TheFreeItemOfferWaitsForStageTenAndGivesOneItemOnce) {
  auto* hud = manager->Open<UIPlay>("PlayHud", QIB::UI::MakeArguments(1, "Stage"));
  ASSERT_NE(hud, nullptr);
  hud->m_rewardItems = {"bomb"};
  hud->ActivateAdReward(true);
  EXPECT_FALSE(hud->IsAdRewardShown());
  for (std::int32_t stage = 1; stage <= 10; ++stage)
    PlayerManager::ClearLevel(stage, 1);
  hud->ActivateAdReward(true);
  ASSERT_TRUE(hud->IsAdRewardShown());
  EXPECT_TRUE(hud->m_adRewardItemInfo->GetObject().ActiveSelf());
  std::int32_t before = PlayerManager::GetItemCount("bomb");
  hud->OnAdsRewardItem();
  hud->OnAdsRewardItem();
  EXPECT_EQ(PlayerManager::GetItemCount("bomb"), before + 1);
  // The reward is shown first; the icon's flight, and with it the offer, ends once it is closed.
  ASSERT_TRUE(manager->IsOpen("RewardMessage"));
  for (int i = 0; i < 5 && manager->IsOpen("RewardMessage"); ++i) {
    manager->PopupStack().back()->Close();
    RunFor(1);
  }
  RunFor(1);
  EXPECT_FALSE(hud->IsAdRewardShown());
  EXPECT_FALSE(hud->m_adRewardItemInfo->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Ricochet::testing
