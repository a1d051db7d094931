/*
 * Sets up the game's widgets and popups on a canvas and checks what they show, store and send.
 * ScreenWorld registers the screen templates and offers labels and message counters. A test builds
 * a widget by hand or opens a screen through the manager, calls its handlers directly, lets the
 * clock run where something has to load, close or fly, and then reads labels, options or player
 * data. Several tests change player data or options and broadcast the matching message themselves.
 * The test of the stage map's rows needs no world.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/event_table.h"
#include "framework/core/template_library.h"
#include "framework/tables/enum_parse.h"
#include "framework/tween/tweener.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/options.h"
#include "ricochet/rewards_fixture.h"
#include "ricochet/screens/consent_quit.h"
#include "ricochet/screens/intro_subscene.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/main_scene.h"
#include "ricochet/screens/stage_list.h"
#include "ricochet/screens/ui_pause.h"
#include "ricochet/screens/ui_play.h"
#include "ricochet/screens/ui_remove3line.h"
#include "ricochet/screens/ui_setting.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet::testing {
namespace {

// Widgets and screens on a canvas, with the game's screen templates.
class ScreenWorld : public InterfaceWorld {
 protected:
  ScreenWorld() : InterfaceWorld(RegisterScreenTemplates) {}
  // Makes a child with a rectangle and a text, the shape that the widgets' label fields point to.
  engine::Text& Label(engine::Object& parent, const char* name) {
    engine::Object& child = parent.CreateChild(name);
    child.MakeRect();
    return child.Add<engine::Text>();
  }
  // How often a message is heard from here on.
  int& Count(Message message) {
    // The count lives in a map, whose entries keep their address when others are added. That
    // matters, as the listener writes through this reference and the address is its tag. Asking
    // twice for one message would add a second listener on the same count.
    int& count = heard[static_cast<int>(message)];
    EventMessenger::AddListener(message, QIB::Sys::Listener::Tagged(&count, [&count] { ++count; }));
    listened.emplace_back(message, &count);
    return count;
  }
  // Straight from the table: the bus throws for a message left without listeners, and a destructor must not.
  ~ScreenWorld() override {
    // Removal goes by the tag, so an empty function is enough here.
    for (auto& [message, tag] : listened)
      QIB::Sys::EventTable::Remove(QIB::Table::EnumName(message), QIB::Sys::Listener::Tagged(tag, {}));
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
  // Thousands are separated by a comma. Coins have no name to show, so the name label is off until
  // the item below switches it on again.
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
  // Five parts are needed and none is owned yet, so the first widget offers the price and this one
  // takes the colour for too few.
  required.SetItem(tables->GetInstance<Data::ItemTable>()->FindShared("part"), 5);
  EXPECT_TRUE(owned.m_priceText->GetObject().ActiveSelf());
  EXPECT_EQ(owned.m_priceText->String(), "50");
  EXPECT_FALSE(owned.m_countText->GetObject().ActiveSelf());
  EXPECT_EQ(required.m_countText->GetColor(), required.m_notEnoughColor);
  // 4 of 5 is still too few. The widgets follow the message, which the test sends itself after
  // changing the count.
  PlayerManager::AddItem("part", 4);
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(owned.m_countText->String(), "x 4");
  EXPECT_FALSE(owned.m_priceText->GetObject().ActiveSelf());
  // This label shows the number needed, not the number owned.
  EXPECT_EQ(required.m_countText->String(), "x 5");
  EXPECT_EQ(required.m_countText->GetColor(), required.m_notEnoughColor);
  // The fifth part meets the need exactly, and that counts as enough.
  PlayerManager::AddItem("part", 1);
  EventMessenger::Broadcast(Message::UpdateAssets);
  EXPECT_EQ(required.m_countText->GetColor(), required.m_enoughColor);
  // A hidden widget stops listening.
  object.SetActive(false);
  PlayerManager::AddItem("part", 1);
  EventMessenger::Broadcast(Message::UpdateAssets);
  // The label keeps the 5 from before the widget was hidden, while Count answers with the current
  // 6.
  EXPECT_EQ(owned.m_countText->String(), "x 5");
  EXPECT_EQ(owned.Count(), 6);
}

TEST_F(ScreenWorld, ItemPicturesFollowTheirIdsAndAnyOtherTakesTheFirst) {
  struct Case {
    const char* id;
    // Index 0 is both the picture of IT00100200 and the fallback, which an unknown id such as
    // IT00100900 and an empty one take too.
    size_t index;
  } cases[] = {{"IT00100100", 1}, {"IT00100200", 0}, {"IT00100300", 6}, {"IT00100400", 5}, {"IT00100500", 3},
               {"IT00100600", 2}, {"IT00100700", 7}, {"IT00100800", 4}, {"IT00100900", 0}, {"", 0}};
  for (const Case& test : cases)
    EXPECT_EQ(SpriteInsert::IndexOf(test.id), test.index) << test.id;
}

TEST_F(ScreenWorld, OpeningTheSettingsStoresNothingAndTheFirstChangeIsHeard) {
  // The counters are attached before the screen opens, so a change sent while it sets up its
  // controls would be counted.
  int& options = Count(Message::OptionChanged);
  int& languages = Count(Message::LanguageChanged);
  auto* setting = manager->Open<UISetting>("Setting");
  ASSERT_NE(setting, nullptr);
  RunFor(0.5);
  EXPECT_TRUE(setting->IsInitialized());
  EXPECT_EQ(options, 0);
  EXPECT_EQ(languages, 0);
  // rfind with position 0 tests for a prefix; the version behind it is left open.
  EXPECT_EQ(setting->m_versionText->String().rfind("version ", 0), 0u);
  setting->OnVibrationToggle(false);
  EXPECT_FALSE(Options::Vibration());
  EXPECT_EQ(options, 1);
  // English is first, so the one before it is the last supported language.
  ASSERT_EQ(setting->m_supportLanguages.front(), QIB::SystemLanguage::English);
  // Going back from the first language wraps to the last, and going on from there wraps to the
  // first. Each move sends one message, two in all.
  setting->OnPrevLanguage();
  EXPECT_EQ(Options::Language(), setting->m_supportLanguages.back());
  setting->OnNextLanguage();
  EXPECT_EQ(Options::Language(), QIB::SystemLanguage::English);
  EXPECT_EQ(languages, 2);
}

TEST_F(ScreenWorld, WithdrawingTheConsentStoresItWithdrawn) {
  // Agreed first, so that the false at the end can only come from the withdrawal.
  Options::SetTermsAndPrivacyAgreed(true);
  auto* setting = manager->Open<UISetting>("Setting");
  ASSERT_NE(setting, nullptr);
  setting->OnWithdrawConsent();
  RunFor(0.5);
  auto stack = manager->PopupStack();
  // OnWithdrawConsent opens a second popup, which is last in the stack. The cast gives null for a
  // popup of another type, which the check below reports.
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
  // Two of three are on. OnToggle is told true for the toggle just changed but has to look at the
  // whole list, and logs the one that is still off.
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
  // After the agreement the toggle can no longer be operated by the player.
  EXPECT_FALSE(consent.m_toggles[0]->Interactable());
}

// The consent's texts are cut where each laid-out line starts: at a space once the next word would pass the
// width (here 35 characters of the fixed-width test text), at every line break, and after a word too wide
// for any line; the cut pieces put together give the text back.
TEST_F(ScreenWorld, TheConsentCutsItsTextsWhereEachLaidOutLineStarts) {
  engine::Object& root = engine.CreateObject("KRStipulation");
  root.MakeRect();
  auto& consent = root.Add<UIKRStipulation>();
  engine::Text& reference = Label(root, "Reference");
  // The reference text sets the measure for the cutting, so its font size decides how many
  // characters fit on a line.
  reference.SetFontSize(20);
  consent.m_refTransform = &reference.GetObject();
  engine.FlushCreated();
  // Longer than the 35 characters of a line, so it starts a new piece and stands in it alone, with
  // only the space behind it.
  const std::string wide(40, 'x');
  const std::string text =
      "Every line of this text is cut where it wraps.\nA second paragraph\n\nafter a blank one " + wide + " end";
  // This piece has 31 characters with its trailing space; "where" would make 36 and pass 35.
  // Spaces and line breaks stay with the piece before them, so joining the pieces loses nothing,
  // and a blank line is a piece of its own.
  const std::vector<std::string> expected = {"Every line of this text is cut ",
                                             "where it wraps.\n",
                                             "A second paragraph\n",
                                             "\n",
                                             "after a blank one ",
                                             wide + " ",
                                             "end"};
  EXPECT_EQ(consent.SplitLines(text), expected);
  EXPECT_TRUE(Logged("Total lines: 7"));
}

// The continue offer keeps the mode and level it was opened for and shows its item with the price of the
// continues already taken: the item's 100 and 100 for the one before.
TEST_F(ScreenWorld, TheContinueOfferShowsItsItemAndKeepsItsModeAndLevel) {
  // The continue item is set to one from the test tables, so that its name and price are known.
  ContentConfigure::Instance()->m_remove3LineItemId = "bomb";
  MainScene::cont = 1;
  // The second and third arguments come back as Mode and Level.
  auto* offer = manager->Open<UIRemove3Line>("Remove3Line", QIB::UI::MakeArguments(1, "Stage", 7));
  ASSERT_NE(offer, nullptr);
  RunFor(0.1);
  EXPECT_EQ(offer->Mode(), "Stage");
  EXPECT_EQ(offer->Level(), 7);
  EXPECT_EQ(offer->Price(), 200);
  EXPECT_EQ(offer->m_gamePointsText->String(), "200");
  EXPECT_EQ(offer->m_itemInfo->m_nameText->String(), "Bomb");
  // A new player's supplies include a few of it.
  EXPECT_EQ(offer->m_itemInfo->m_countText->String(), "x " + std::to_string(PlayerManager::GetItemCount("bomb")));
  // The bar runs down from 1 over m_time seconds: after 0.1 of, say, 10 seconds it stands at 0.99.
  EXPECT_NEAR(offer->m_timeProgress->Value(), 1 - 0.1f / offer->m_time, 0.01f);
  offer->OnNo();
}

// The pause holds the game clock and gives back the scale it found, a speed-up's 2 included, with one Resume
// however it closes; leaving for the lobby starts the clock again at once, as the lobby's fade runs on it.
// Retry is offered only while a round is being played.
TEST_F(ScreenWorld, ThePauseHoldsTheClockAndGivesBackTheScaleItFoundOnce) {
  int& resumed = Count(Message::Resume);
  engine.SetTimeScale(2);
  // The false argument makes the retry button inactive; the second opening below leaves it out and
  // gets an active one.
  auto* pause = manager->Open<UIPause>("Pause", QIB::UI::MakeArguments(false));
  ASSERT_NE(pause, nullptr);
  RunFor(0.1);
  EXPECT_EQ(engine.TimeScale(), 0);
  EXPECT_FALSE(pause->m_retryButton->Interactable());
  pause->OnResume();
  // Closing takes time, so the restored scale and the single Resume are checked after a second.
  RunFor(1);
  EXPECT_EQ(engine.TimeScale(), 2);
  EXPECT_EQ(resumed, 1);

  pause = manager->Open<UIPause>("Pause");
  ASSERT_NE(pause, nullptr);
  RunFor(0.1);
  EXPECT_TRUE(pause->m_retryButton->Interactable());
  pause->OnHome();
  // No time has run since OnHome, so scale and message have to be there at once.
  EXPECT_EQ(engine.TimeScale(), 2);
  EXPECT_EQ(resumed, 2);
  // Lets the popup finish closing, to show that this sends no further Resume.
  RunFor(1);
  EXPECT_EQ(resumed, 2);
}

// The intro's start text stops breathing and flies off as the game starts, and breathes again once the ship
// has been shown.
TEST_F(ScreenWorld, TheIntroStartTextFadesAsItGoesAndIsWholeAgainWhenReady) {
  auto* intro = manager->Open<UIIntro>("Intro");
  ASSERT_NE(intro, nullptr);
  engine::Object& text = *intro->m_startText;
  // The breathing is a tweener on the text object itself; it is switched off and on, not removed.
  auto* breathe = text.Get<QIB::Tween::Tweener>();
  ASSERT_NE(breathe, nullptr);
  // The intro counts as started as soon as it is open, so its button is already hidden.
  EXPECT_TRUE(intro->IsStartedGame());
  EXPECT_FALSE(breathe->Enabled());
  EXPECT_FALSE(intro->m_startButton->ActiveSelf());
  // 0.6 seconds are enough for the flight, which ends at alpha 0 and twice the size.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(text.Get<engine::Text>()->Alpha(), 0);
  EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, 2);
  // OnReadyToStart has to undo what the flight changed: alpha, scale, button and tween. A factor
  // of 0 means that the breathing begins from its start, not where it was stopped.
  intro->OnReadyToStart();
  EXPECT_TRUE(breathe->Enabled());
  EXPECT_FLOAT_EQ(breathe->TweenFactor(), 0);
  EXPECT_FLOAT_EQ(text.Get<engine::Text>()->Alpha(), 1);
  EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(intro->m_startButton->ActiveSelf());
}

TEST_F(ScreenWorld, HowToPlayTurnsItsPagesWithinTheirEnds) {
  auto* guide = manager->Open<UIHowToPlay>("HowToPlay");
  ASSERT_NE(guide, nullptr);
  int last = static_cast<int>(guide->m_pages.size()) - 1;
  // At least three pages, so that one step back from the last is still not the first.
  ASSERT_GE(last, 2);
  EXPECT_FALSE(guide->m_prevButton->Interactable());
  EXPECT_TRUE(guide->m_nextButton->Interactable());
  // Two presses more than there are pages to turn; the page has to stop at the last index instead
  // of running past it.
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
  // Gives the list time to fill its rows.
  RunFor(0.2);
  // Rows are kept beyond the number of items and switched off, so being active, not the list's
  // length, tells what is shown.
  const auto& rows = guide->m_listAdapter->m_rows;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_itemInfo->m_nameText->String(), "Bomb");
  EXPECT_TRUE(rows[1].m_itemInfo->GetObject().ActiveSelf());
  EXPECT_FALSE(rows[2].m_itemInfo->GetObject().ActiveSelf());  // the made-up table holds two
}

TEST_F(ScreenWorld, TheFreeItemOfferWaitsForStageTenAndGivesOneItemOnce) {
  auto* hud = manager->Open<UIPlay>("PlayHud", QIB::UI::MakeArguments(1, "Stage"));
  ASSERT_NE(hud, nullptr);
  // With one candidate the choice of item is certain.
  hud->m_rewardItems = {"bomb"};
  hud->ActivateAdReward(true);
  EXPECT_FALSE(hud->IsAdRewardShown());
  // The offer stayed away with no stage cleared; clearing 1 to 10 brings it out.
  for (std::int32_t stage = 1; stage <= 10; ++stage)
    PlayerManager::ClearLevel(stage, 1);
  hud->ActivateAdReward(true);
  ASSERT_TRUE(hud->IsAdRewardShown());
  EXPECT_TRUE(hud->m_adRewardItemInfo->GetObject().ActiveSelf());
  std::int32_t before = PlayerManager::GetItemCount("bomb");
  hud->OnAdsRewardItem();
  // A repeated tap must not give another item.
  hud->OnAdsRewardItem();
  EXPECT_EQ(PlayerManager::GetItemCount("bomb"), before + 1);
  // The reward is shown first; the icon's flight, and with it the offer, ends once it is closed.
  ASSERT_TRUE(manager->IsOpen("RewardMessage"));
  // Each pass closes the top popup and lets a second go by. The limit of five turns a message that
  // never closes into a failed check instead of an endless loop.
  for (int i = 0; i < 5 && manager->IsOpen("RewardMessage"); ++i) {
    manager->PopupStack().back()->Close();
    RunFor(1);
  }
  RunFor(1);
  EXPECT_FALSE(hud->IsAdRewardShown());
  EXPECT_FALSE(hud->m_adRewardItemInfo->GetObject().ActiveSelf());
}

// The stage map's buttons: a frame and stars for what was earned, a lock that cannot be tapped, and an arrow
// that follows the winding numbers.
TEST_F(ScreenWorld, StageButtonsShowTheirStarsLocksAndTheWayOn) {
  PlayerManager::ClearLevel(1, 3);
  PlayerManager::ClearLevel(2, 1);
  PlayerManager::SetAvailableLevel(0);  // read again from the record
  engine::Object& lobby = engine.Instantiate(*QIB::TemplateLibrary::Find("UI/Lobby"));
  engine.FlushCreated();
  std::vector<StageColumn*> columns = lobby.GetAllInChildren<StageColumn>(true);
  ASSERT_FALSE(columns.empty());
  // One column is enough, as SetLevel fills it anew for each case.
  StageColumn& column = *columns.front();
  std::vector<std::int32_t> tapped;
  // The reference may be empty, and an empty one counts as not shown.
  auto shown = [](const engine::Ref<engine::Object>& part) { return part && part->ActiveSelf(); };
  auto stars = [&] {
    int lit = 0;
    for (const auto& star : column.m_starImage)
      lit += shown(star) ? 1 : 0;
    return lit;
  };
  struct Case {
    std::int32_t stage;
    bool open;
    int stars;
    // Stages 1 and 2 are cleared, so 3 is open and focused and 4 is locked. Three stars bring the
    // cleared frame, one star leaves the playing frame. The reference is to a string in the
    // column, which outlives this table.
    const std::string& frame;
  } cases[] = {{1, true, 3, column.m_clearedSprite},
               {2, true, 1, column.m_playingSprite},
               {3, true, 0, column.m_playingSprite},
               {4, false, 0, column.m_lockSprite}};
  for (const Case& test : cases) {
    column.SetLevel(test.stage, [&](std::int32_t stage) { tapped.push_back(stage); });
    EXPECT_EQ(column.m_stageButton->Interactable(), test.open) << test.stage;
    EXPECT_EQ(shown(column.m_lockGroup), !test.open) << test.stage;
    EXPECT_EQ(stars(), test.stars) << test.stage;
    EXPECT_EQ(column.FrameSprite(test.open, test.stars), test.frame) << test.stage;
    EXPECT_EQ(shown(column.m_focusedObject), test.stage == 3) << test.stage;
  }
  // If the two names were the same, the frames compared above would prove little.
  EXPECT_NE(column.m_clearedSprite, column.m_playingSprite);
  // These stages lie in runs of five. 15 and 20 end a run and get the wide arrow without a turn; 1
  // and 12 lie in runs that turn it by -90, 6 and 17 in the runs between, which turn it by 90.
  struct Arrow {
    std::int32_t stage;
    float turn;
    float width;
  } arrows[] = {{15, 0, 32}, {20, 0, 32}, {12, -90, 15}, {1, -90, 15}, {17, 90, 15}, {6, 90, 15}};
  for (const Arrow& arrow : arrows) {
    column.SetLevel(arrow.stage, {});
    EXPECT_EQ(column.m_arrowIndicator->GetTransform().LocalRotation(), arrow.turn) << arrow.stage;
    EXPECT_EQ(column.m_arrowImage->Rect()->SizeDelta().x, arrow.width) << arrow.stage;
  }
  // Level 0 is no stage, so there is nothing for an arrow to lead on from.
  column.SetLevel(0, {});
  EXPECT_FALSE(shown(column.m_arrowIndicator));
  PlayerManager::SetAvailableLevel(0);
}

// A paragraph that starts at an edge starts at the right one for Arabic, and follows a change of language;
// a count beside its picture keeps its place.
TEST_F(ScreenWorld, StartAlignedTextsFollowTheReadingDirection) {
  engine::Object& guide = engine.Instantiate(*QIB::TemplateLibrary::Find("UI/ItemGuide"));
  engine::Object& roulette = engine.Instantiate(*QIB::TemplateLibrary::Find("UI/Roulette"));
  engine.FlushCreated();
  // Gives the first text whose object has the name, or null, which the check after the two lookups
  // catches.
  auto find = [](engine::Object& root, const std::string& label) -> engine::Text* {
    for (engine::Text* text : root.GetAllInChildren<engine::Text>(true))
      if (text->GetObject().Name() == label) return text;
    return nullptr;
  };
  // Name stands for the texts that turn with the reading direction, Cost for a count that stays
  // beside its picture.
  engine::Text* name = find(guide, "Name");
  engine::Text* cost = find(roulette, "Cost");
  ASSERT_TRUE(name && cost);
  auto alignment = [](engine::Text* text) { return text->HorizontalAlignment(); };
  EXPECT_EQ(alignment(name), platform::TextAlign::Left);
  Options::SetLanguage(QIB::SystemLanguage::Arabic);
  // Both screens already exist, so this shows that texts in place turn over, not just newly made
  // ones.
  EventMessenger::Broadcast(Message::LanguageChanged);
  EXPECT_EQ(alignment(name), platform::TextAlign::Right);
  EXPECT_EQ(alignment(cost), platform::TextAlign::Left);
  Options::SetLanguage(QIB::SystemLanguage::English);
  EventMessenger::Broadcast(Message::LanguageChanged);
  EXPECT_EQ(alignment(name), platform::TextAlign::Left);
}

TEST(StageMapRows, FourStageRowsForEachWholeBlockOfTwenty) {
  // 37 holds one whole block of twenty and gives 4 rows, 19 holds none, and 100 holds five, 5 * 4
  // = 20. Stages beyond the last whole block add no row.
  const std::pair<std::int32_t, size_t> cases[] = {{20, 4}, {37, 4}, {19, 0}, {100, 20}, {0, 0}};
  for (auto [stages, rows] : cases) {
    std::vector<StageListItemModel> models = StageListAdapter::Rows(stages);
    ASSERT_EQ(models.size(), rows) << stages;
    for (size_t k = 0; k < models.size(); ++k) {
      EXPECT_EQ(models[k].m_mode, StageListItemModel::Mode::Stage);
      EXPECT_EQ(models[k].m_index, static_cast<std::int32_t>(k));
    }
  }
  EXPECT_EQ(StageListItemViewsHolder::GroupKey(21), "STAGE_21");
}

TEST_F(ScreenWorld, TheHudsFreeItemsShowTheWordNotItsTextId) {
  auto* hud = manager->Open<UIPlay>("PlayHud", QIB::UI::MakeArguments(1, "Stage"));
  ASSERT_NE(hud, nullptr);
  EventMessenger::Broadcast(Message::LaunchTheBall);  // the panel of a volley in flight, with the free items
  RunFor(0.5);
  int prices = 0;
  for (engine::Text* text : hud->GetObject().GetAllInChildren<engine::Text>(true)) {
    const std::string& name = text->GetObject().Name();
    // Takes names that end in "Price". The size is tested first because size() - 5 would wrap
    // round for a shorter name.
    if (name.size() < 5 || name.compare(name.size() - 5, 5, "Price") != 0) continue;
    // Labels on hidden panels are passed over; what the player can see is what counts.
    if (!text->GetObject().ActiveInHierarchy()) continue;
    ++prices;
    EXPECT_NE(text->String(), "price_free") << name;
  }
  // Without this the loop could pass by finding no label at all.
  EXPECT_GE(prices, 3);
}

TEST_F(ScreenWorld, AVolleyMayBeginWithAHintOnOneItemThePlayerCanAfford) {
  auto* hud = manager->Open<UIPlay>("PlayHud", QIB::UI::MakeArguments(1, "Stage"));
  ASSERT_NE(hud, nullptr);
  auto shownHints = [&] {
    // A hint is reported by the name of its parent object, which tells the item it belongs to.
    std::vector<std::string> on;
    for (engine::Object* hint :
         {hud->m_bombIndicator.Get(), hud->m_addballIndicator.Get(), hud->m_lineBombIndicator.Get(),
          hud->m_powerBallIndicator.Get(), hud->m_reflectBallIndicator.Get()})
      if (hint && hint->ActiveSelf()) on.push_back(hint->Parent()->Name());
    return on;
  };
  auto setCoins = [](std::int32_t coins) {
    // Spends what is there before adding, so the total is exact whatever the player began with.
    PlayerManager::ConsumeGamePoint(PlayerManager::GamePoints());
    PlayerManager::AddGamePoint(coins);
  };
  setCoins(150);  // the add ball only
  EventMessenger::Broadcast(Message::StartPhase);
  EXPECT_EQ(shownHints(), std::vector<std::string>{"AddBall"});
  // With no coins the earlier hint has to go out again, not just fail to move on.
  setCoins(0);
  EventMessenger::Broadcast(Message::StartPhase);
  EXPECT_TRUE(shownHints().empty());
  setCoins(1000);
  // With coins for several items the choice may differ from phase to phase; twenty phases show
  // that it is still one hint each time.
  for (int phase = 0; phase < 20; ++phase) {
    EventMessenger::Broadcast(Message::StartPhase);
    EXPECT_EQ(shownHints().size(), 1u);
  }
}

// A link button answers its clicks from the moment it is made.
TEST_F(ScreenWorld, AnAppLinkBindsItselfToItsButton) {
  engine::Object& object = engine.CreateObject("Link");
  object.MakeRect();
  auto& button = object.Add<engine::Button>();
  // No handler is attached by hand, so the one listener found on the button has to come from the
  // link itself.
  object.Add<AppLink>().m_androidUrl = "https://example.org/terms";
  engine.FlushCreated();
  EXPECT_EQ(button.onClick.ListenerCount(), 1);
}

}  // namespace
}  // namespace Ricochet::testing
