// The race menu in its real scene: buying and choosing skins, the stored choices, and the level buttons.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "hub_services/hub_world.h"
#include "snake_blocks/menu/level_manager.h"
#include "snake_blocks/menu/map_manager.h"
#include "snake_blocks/menu/select_snake.h"
#include "snake_blocks/scenes/race_menu_scene.h"

namespace snake_blocks {
namespace {

// Only the menu is built by its real scene builder; the scenes it can lead to hold just a camera.
// A test can therefore follow a button to its end and check the name of the active scene.
class RaceMenu : public hub_services::testing::HubWorld {
 protected:
  RaceMenu() {
    RegisterCameraOnlyScenes({"Init", "home"});
    Engine().RegisterScene({"RaceMenu", BuildRaceMenuScene, {}});
    RegisterCameraOnlyScenes({"DistanceRace", "TimeRace", "Tournament", "SnakeClimb"});
    Engine().AddSystem<engine::TweenSystem>();
    OpenFirstScene({54, 96});
  }
  void Open() {
    Engine().LoadScene("RaceMenu");
    Frames(2);
  }
  // Searches the items alive now, so call it afresh after each Open, which builds the menu anew.
  // An unknown id throws rather than handing back null.
  SelectSnake& Skin(int id) {
    for (SelectSnake* item : SelectSnake::Items(Engine()))
      if (item->snake_id == id) return *item;
    throw std::runtime_error("no skin " + std::to_string(id));
  }
  // Reads the object's own switch, so a mark inside the closed skins panel still counts as shown.
  // An empty reference counts as hidden.
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
};

TEST_F(RaceMenu, BuyingWithTheExactCoinsSelectsTheSkinAndCoversTheDearerOnes) {
  // 300 is exactly the price of skin 2: the purchase must go through at equality and leave 0.
  Record().SetTotalgold(300);
  Open();
  EXPECT_TRUE(Shown(Skin(0).usg)) << "the free skin is in use at first";
  Skin(2).Buy();
  Frames(1);
  EXPECT_EQ(Record().fields.Totalgold, 0);
  EXPECT_EQ(Engine().Preferences().GetInt("snake2", 0), 1);
  EXPECT_EQ(Engine().Preferences().GetInt("SelectedSnake", 0), 2);
  EXPECT_TRUE(Shown(Skin(2).usg));
  EXPECT_FALSE(Shown(Skin(0).usg));
  EXPECT_TRUE(Shown(Skin(0).use));
  // With no coins left, each skin from 1 to 10 but the one just bought is covered. Skin 0 is free
  // and stays out of the loop.
  for (int id = 1; id < 11; ++id) {
    EXPECT_TRUE(id == 2 || Shown(Skin(id).desable)) << id;
  }
  // The race takes what the item held: the items are gone by then.
  EXPECT_FLOAT_EQ(SelectSnake::selected_speed, Skin(2).speed);
  EXPECT_FLOAT_EQ(SelectSnake::selected_time, Skin(2).time);
  // The choice is there again the next time the menu opens.
  Open();
  EXPECT_TRUE(Shown(Skin(2).usg));
  EXPECT_FALSE(Shown(Skin(2).use));
}

TEST_F(RaceMenu, ABuyTestsTheCoinsHeldWhenItIsPressed) {
  Record().SetTotalgold(500);
  Open();
  ASSERT_TRUE(Skin(1).in_budget);
  // The price of skin 1 lies above 100 and within 500, so in_budget, true since the menu opened,
  // is now stale. Buy has to compare with the record itself, or the coins would go below zero.
  Record().SetTotalgold(100);  // spent elsewhere while the menu was open
  Skin(1).Buy();
  EXPECT_EQ(Record().fields.Totalgold, 100);
  EXPECT_EQ(Engine().Preferences().GetInt("snake1", 0), 0);
  EXPECT_TRUE(Shown(Skin(1).desable));
  EXPECT_TRUE(Shown(Skin(0).usg));
}

TEST_F(RaceMenu, StoredChoicesOutOfRangeFallBackToTheFirst) {
  Engine().Preferences().SetInt("SelectedTheme", 9);
  Engine().Preferences().SetInt("SelectedSnake", 40);
  Open();
  EXPECT_EQ(ThemeSelect::id, 0);
  EXPECT_TRUE(Shown(ThemeSelect::selected->usg));
  // The two fallbacks differ: the theme goes back to 0 and is marked as in use, while skin 0 is
  // merely offered for use.
  EXPECT_TRUE(Shown(Skin(0).use)) << "no skin claims an id it does not have";
}

TEST_F(RaceMenu, ALevelButtonDressesTheRivalAndWithNoModeChosenLoadsTheDistanceRace) {
  // These statics outlive a scene, so they are emptied before the menu opens; an empty level
  // stands for no mode chosen.
  LoadMultiplayer::level.clear();
  SelectSnake::opponent = {};
  Open();
  LevelManager* level = nullptr;
  for (const auto& root : Engine().ActiveScene().Roots())
    if (auto buttons = root->GetAllInChildren<LevelManager>(true); !level && !buttons.empty()) level = buttons.front();
  ASSERT_TRUE(level);
  level->LoadLevel();
  // The rival wears the skin of the level's number, though the skin panel is closed.
  EXPECT_TRUE(SelectSnake::opponent.set);
  // Checked before any frame runs, because Skin needs the menu's items and the race scene replaces
  // them.
  EXPECT_EQ(SelectSnake::snake_color1, Skin(LevelManager::CurruntLevel).my_color);
  Frames(2);
  EXPECT_EQ(Engine().ActiveScene().Name(), "DistanceRace");
  EXPECT_GE(LevelManager::CurruntLevel, 1);
  EXPECT_LE(LevelManager::CurruntLevel, 2) << "fewer than six wins";
}

TEST_F(RaceMenu, TheBackKeyClosesAnOpenPanelFirstAndThenLeadsHome) {
  Open();
  engine::Object* skins = nullptr;
  // Find passes over a closed panel, as the check after the first back key relies on, so the tree
  // is walked by hand. The lambda sits in a std::function so that it can call itself.
  std::function<void(engine::Object&)> look = [&](engine::Object& object) {
    if (object.Name() == "SkinsPanel") skins = &object;
    for (auto& child : object.Children())
      look(*child);
  };
  for (const auto& root : Engine().ActiveScene().Roots())
    look(*root);
  ASSERT_TRUE(skins);
  skins->SetActive(true);
  BackKey();
  // The reload replaces the panel, so skins must not be used from here on.
  Frames(2);
  EXPECT_EQ(Engine().ActiveScene().Name(), "RaceMenu") << "an open panel closes first";
  EXPECT_FALSE(Engine().Find("SkinsPanel")) << "by reloading the menu";
  BackKey();
  Frames(2);
  EXPECT_EQ(Engine().ActiveScene().Name(), "home");
}

}  // namespace
}  // namespace snake_blocks
