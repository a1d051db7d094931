#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/template_library.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_message.h"
#include "framework/ui/ui_root.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/hangar.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/ship_info.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet::testing {
namespace {

// The hangar on its own: the sub-scene with its anchor, the interface with the game's screens, and the
// made-up ships flying the shipped templates.
class HangarWorld : public BoardWorld {
 protected:
  HangarWorld() {
    engine.AddSystem<engine::UiSystem>(engine, std::make_unique<engine::testing::FixedWidthText>());
    QIB::TemplateLibrary::Register("Ships/Hawk", *QIB::TemplateLibrary::Find("Ships/Arrow"));
    QIB::TemplateLibrary::Register("Ships/Owl", *QIB::TemplateLibrary::Find("Ships/Nova"));
    RegisterScreenTemplates(engine);
    engine::Object& canvas = engine.CreateObject("Canvas");
    canvas.MakeRect();
    canvas.Add<engine::Canvas>();
    manager = &QIB::UI::BuildUiRoot(canvas, {}).manager;
    engine::Object& anchor = engine.CreateObject("ShipAnchor");
    scene = &engine.CreateObject("Hangar").Add<HangarSubscene>();
    scene->m_shipAnchor = &anchor;
    engine.FlushCreated();
    QIB::Scene::InitializeSingleton();
  }
  ~HangarWorld() override { ShipListAdapter::Selected = nullptr; }

  UIHangar& OpenHangar() {
    hud = manager->Open<UIHangar>("Hangar");
    EXPECT_NE(hud, nullptr);
    hud->InstantiateShipDelegate = [this](const std::string& type, const std::string& row) {
      return scene->ActivateShip(type, row);
    };
    RunFor(0.2);
    return *hud;
  }
  // The card of a ship type in the list.
  ShipInfo& Card(const std::string& type) {
    for (auto& holder : hud->m_shipListAdapter->m_cards)
      if (holder.m_shipInfo->Ship && holder.m_shipInfo->Ship->m_type == type) return *holder.m_shipInfo;
    ADD_FAILURE() << "no card for " << type;
    return *hud->m_shipListAdapter->m_cards.front().m_shipInfo;
  }
  void Select(const std::string& type) {
    Card(type).OnSelected();
    RunFor(0.1);
  }
  // Presses a button of the open message box by its side.
  void Answer(bool right) {
    auto stack = manager->PopupStack();
    ASSERT_FALSE(stack.empty());
    auto* box = dynamic_cast<QIB::UI::UIMessage*>(stack.back());
    ASSERT_NE(box, nullptr);
    right ? box->OnRightButton() : box->OnLeftButton();
    RunFor(0.5);
  }
  // A question waits for an answer: a message box is open (a reward shown after a build is no question).
  bool BoxOpen() const {
    for (QIB::UI::UILayer* layer : manager->PopupStack())
      if (dynamic_cast<QIB::UI::UIMessage*>(layer)) return true;
    return false;
  }
  int Parts() { return PlayerManager::GetItemCount("part"); }
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }

  QIB::UI::UiManag* manager = nullptr;
  HangarSubscene* scene = nullptr;
  UIHangar* hud = nullptr;
};

TEST_F(HangarWorld, ShipsReplacedWithinASecondAllFlyOutAndOnlyTheLastStays) {
  SpaceShip* first = scene->ActivateShip("falcon", "");
  RunFor(0.3);
  SpaceShip* second = scene->ActivateShip("hawk", "hawk_2");
  RunFor(0.3);
  SpaceShip* last = scene->ActivateShip("owl", "");
  ASSERT_TRUE(first && second && last);
  EXPECT_EQ(second->Reference->m_id, "hawk_2");
  EXPECT_EQ(last->Reference->m_id, "owl_1");
  EXPECT_EQ(scene->FlyingOut(), 2u);
  RunFor(1.2);
  auto* pool = QIB::ObjectPoolManager::Instance();
  EXPECT_FALSE(pool->IsHandedOut(first->GetObject()));
  EXPECT_FALSE(pool->IsHandedOut(second->GetObject()));
  EXPECT_TRUE(pool->IsHandedOut(last->GetObject()));
  EXPECT_EQ(scene->Shown(), last);
  EXPECT_NEAR(last->GetTransform().LocalPosition().y, 0, 1e-3);
}

TEST_F(HangarWorld, ClosingTheHangarReleasesTheShownShipAndOnesStillFlyingOut) {
  SpaceShip* leaving = scene->ActivateShip("falcon", "");
  SpaceShip* shown = scene->ActivateShip("hawk", "");
  RunFor(0.3);
  scene->OnInactive();
  auto* pool = QIB::ObjectPoolManager::Instance();
  EXPECT_FALSE(pool->IsHandedOut(leaving->GetObject()));
  EXPECT_FALSE(pool->IsHandedOut(shown->GetObject()));
  EXPECT_EQ(scene->FlyingOut(), 0u);
  EXPECT_EQ(scene->Shown(), nullptr);
  RunFor(1.5);  // the flight that was cut short does not return the ship a second time
  EXPECT_FALSE(Logged("Not managed object"));
}

TEST_F(HangarWorld, OpeningShowsTheCurrentShipWithItsPatternAndCardsComparedByType) {
  UIHangar& hangar = OpenHangar();
  ASSERT_NE(hangar.ShownShip(), nullptr);
  EXPECT_EQ(hangar.m_shipInfo->m_nameText->String(), "ship_falcon");
  // Every slot the ship's skill strikes shows in the category colour, the rest are clear.
  const auto& marks = hangar.m_shipInfo->SkillMarks();
  ASSERT_EQ(marks.size(), 99u);
  for (size_t i = 0; i < 99; ++i)
    EXPECT_EQ(marks[i]->GetColor().a > 0, hangar.ShownShip()->m_spawnTable[i] > 0) << i;
  ShipInfo& falcon = Card("falcon");
  EXPECT_TRUE(Shown(falcon.m_selectedIndicators.front()));
  EXPECT_FALSE(Shown(falcon.m_lockCover));
  EXPECT_TRUE(Shown(Card("hawk").m_lockCover));
  EXPECT_FALSE(Shown(Card("hawk").m_selectedIndicators.front()));
  // The shown ship is the current grade's own row, not the list's grade-1 row, and still counts as selected.
  PlayerManager::UpgradeLauncher("falcon", "falcon_2");
  Select("hawk");
  Select("falcon");
  EXPECT_EQ(hangar.ShownShip()->Reference->m_id, "falcon_2");
  EXPECT_EQ(falcon.m_focusMarks.front()->GetColor(), falcon.m_focusedColor);
  SpaceShip* shown = hangar.ShownShip();
  Select("falcon");  // the shown type again: nothing changes
  EXPECT_EQ(hangar.ShownShip(), shown);
  EXPECT_EQ(scene->FlyingOut(), 2u);
}

TEST_F(HangarWorld, BuildingWithPartsAsksFirstAndNoChangesNothing) {
  UIHangar& hangar = OpenHangar();
  Select("hawk");
  EXPECT_TRUE(Shown(hangar.m_buildGroup));
  EXPECT_FALSE(Shown(hangar.m_boardingGroup));
  hangar.OnBuild();  // no parts at all
  ASSERT_TRUE(BoxOpen());
  Answer(false);
  EXPECT_FALSE(PlayerManager::HasLauncher("hawk"));
  PlayerManager::AddItem("part", 12);
  hangar.OnBuild();
  Answer(false);  // "no"
  EXPECT_EQ(Parts(), 12);
  EXPECT_FALSE(PlayerManager::HasLauncher("hawk"));
  hangar.OnBuild();
  Answer(true);  // "yes"
  EXPECT_EQ(Parts(), 2);
  ASSERT_TRUE(PlayerManager::HasLauncher("hawk"));
  // The owned record is looked up afresh: the card uncovers and the parts count follows.
  EXPECT_FALSE(Shown(Card("hawk").m_lockCover));
  EXPECT_EQ(hangar.m_itemInstanceInfo->Count(), 2);
  EXPECT_FALSE(Shown(hangar.m_buildGroup));
  EXPECT_TRUE(Shown(hangar.m_boardingGroup));
  EXPECT_TRUE(hangar.m_boardingButton->GetObject().ActiveSelf());
  hangar.OnBoarding();
  EXPECT_EQ(PlayerManager::GetLauncher()->m_typeId, "hawk");
  EXPECT_FALSE(hangar.m_boardingButton->GetObject().ActiveSelf());
  EXPECT_TRUE(hangar.m_playButton->GetObject().ActiveSelf());
  EXPECT_TRUE(Shown(Card("hawk").m_selectedIndicators.front()));
  EXPECT_FALSE(Shown(Card("falcon").m_selectedIndicators.front()));
}

TEST_F(HangarWorld, AFreeGradeUpgradesAtOnceAndCountsAnAdvertisingView) {
  PlayerManager::AddLauncher("hawk");
  UIHangar& hangar = OpenHangar();
  Select("hawk");
  EXPECT_TRUE(Shown(hangar.m_upgradeAdIndicator));  // hawk_2 needs no parts
  EXPECT_FALSE(hangar.m_upgradeItemInfo->GetObject().ActiveSelf());
  int views = 0;
  achievements->m_isSignedIn = [] { return true; };
  achievements->OnIncrementPlatformAchievement = [&views](const Player::Achievement&, double) { ++views; };
  hangar.OnUpgrade();
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(PlayerManager::FindLauncher("hawk")->m_upgrade, 2);
  EXPECT_EQ(hangar.ShownShip()->Reference->m_id, "hawk_2");
  // The goal is two views: one more completes it, so the upgrade counted the first.
  EXPECT_EQ(views, 0);
  achievements->IncrementAchievements(AchievementCondition::AD_VIEW, 1);
  EXPECT_EQ(views, 1);
  // No third grade: the upgrade is over.
  EXPECT_FALSE(hangar.m_upgradeButton->Interactable());
  hangar.OnUpgrade();
  EXPECT_EQ(PlayerManager::FindLauncher("hawk")->m_upgrade, 2);
}

TEST_F(HangarWorld, TheLastGradeDisablesTheUpgradeAndHidesItsParts) {
  for (const char* row : {"falcon_2", "falcon_3", "falcon_4", "falcon_5"})
    PlayerManager::UpgradeLauncher("falcon", row);
  UIHangar& hangar = OpenHangar();
  EXPECT_FALSE(hangar.m_upgradeButton->Interactable());
  EXPECT_FALSE(hangar.m_upgradeItemInfo->GetObject().ActiveSelf());
  EXPECT_FALSE(Shown(hangar.m_upgradeAdIndicator));
  ShipInfo& falcon = Card("falcon");
  for (auto& step : falcon.m_upgradeIndicator)
    EXPECT_TRUE(Shown(step));
}

TEST_F(HangarWorld, TheAdvertisingRewardIsGivenOnceAndDoesNothingWhenUnset) {
  UIHangar& hangar = OpenHangar();
  hangar.OnAdvertising();  // no reward in the tuning values
  EXPECT_EQ(Parts(), 0);
  config->m_hangarAdReward = Data::Reward(Data::RewardType::Item, "part", 3);
  hangar.OnAdvertising();
  hangar.OnAdvertising();
  EXPECT_EQ(Parts(), 3);
  EXPECT_EQ(hangar.m_itemInstanceInfo->m_countText->String(), "x 3");
  RunFor(0.5);
  EXPECT_FALSE(hangar.m_advertisingButton->ActiveSelf());
}

TEST_F(HangarWorld, HandlersDoNothingBeforeAShipIsShown) {
  hud = manager->Open<UIHangar>("Hangar");
  ASSERT_NE(hud, nullptr);
  hud->OnBuild();
  hud->OnUpgrade();
  hud->OnBoarding();
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(Record().m_launcherInventory.size(), 1u);
}

}  // namespace
}  // namespace Ricochet::testing
