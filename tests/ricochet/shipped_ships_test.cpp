/*
 * Checks the shipped items and ships against the play screen's prices, the text and skill tables,
 * the round's templates and the picture files. The fixture loads five tables, registers the
 * templates and looks up four of the tables for the tests. The item test compares rows with a
 * fixed list of ids, types and prices. The ship test starts from the default list, follows a ship
 * through its five grades, then builds the ship object to look at its ball and spawn pattern.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/physics/physics_system.h"
#include "engine/support/ascii_case.h"
#include "framework/core/template_library.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/world.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/round_templates.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/ui_play.h"

namespace Ricochet {
namespace {

// Takes a path below the asset root, so it serves for tables and pictures alike. A missing file
// comes back as an empty string, which the ship test uses to tell whether a picture exists.
std::string ReadAsset(const std::string& path) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  std::ifstream in(std::filesystem::path(root ? root : "assets") / path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped item, ship, skill, episode and text tables, with the round's templates.
class ShippedShips : public QIB::testing::World {
 protected:
  ShippedShips() {
    // The two systems and the round templates are there for the ship test, which builds ship
    // objects; the item test reads tables alone.
    engine.AddSystem<engine::PhysicsSystem>();
    engine.AddSystem<engine::TweenSystem>();
    using QIB::Table::TableAsset;
    auto& tables = engine.CreateObject("Tables").Add<QIB::Table::TableManager>();
    tables.m_tables = {TableAsset::Of<Data::ItemTable>("items", ReadAsset("ricochet/tables/items.tsv")),
                       TableAsset::Of<Data::ShipTable>("ships", ReadAsset("ricochet/tables/ships.tsv")),
                       TableAsset::Of<Data::SkillTable>("skills", ReadAsset("ricochet/tables/skills.tsv")),
                       TableAsset::Of<Data::EpisodeTable>("episodes", ReadAsset("ricochet/tables/episodes.tsv")),
                       TableAsset::Of<QIB::Table::TextTable>("texts", ReadAsset("ricochet/tables/texts.tsv"))};
    engine.FlushCreated();
    tables.Initialize();
    RegisterRoundTemplates(engine);
    items = QIB::Table::TableManager::Get<Data::ItemTable>();
    ships = QIB::Table::TableManager::Get<Data::ShipTable>();
    skills = QIB::Table::TableManager::Get<Data::SkillTable>();
    texts = QIB::Table::TableManager::Get<QIB::Table::TextTable>();
  }
  void ExpectText(const std::string& id) { EXPECT_NE(texts->FindRow(id), nullptr) << "missing text " << id; }

  Data::ItemTable* items = nullptr;
  Data::ShipTable* ships = nullptr;
  Data::SkillTable* skills = nullptr;
  QIB::Table::TextTable* texts = nullptr;
};

TEST_F(ShippedShips, ItemsAreNumberedByTypeAndPricedAsThePlayScreenCharges) {
  struct Case {
    const char* id;
    Data::ItemType type;
    // A negative price means that there is no play screen constant to compare with; the row is
    // then only required to cost more than zero.
    int price;
  } cases[] = {{"IT00100100", Data::ItemType::Bomb, UIPlay::kSkillPrice},
               {"IT00100200", Data::ItemType::AdditionalBall, UIPlay::kAddBallPrice},
               {"IT00100300", Data::ItemType::Reset, UIPlay::kResetPrice},
               {"IT00100400", Data::ItemType::Remove3Line, -1},
               {"IT00100500", Data::ItemType::Part, -1},
               {"IT00100600", Data::ItemType::LineBomb, UIPlay::kLineBombPrice},
               {"IT00100700", Data::ItemType::PowerBall, UIPlay::kPowerBallPrice},
               {"IT00100800", Data::ItemType::ReflectBall, UIPlay::kReflectBallPrice}};
  // The count equals the number of cases, so a row added to the table without a case here fails
  // the test.
  EXPECT_EQ(items->Count(), 8);
  for (const Case& test : cases) {
    const Data::Item* item = items->FindRow(test.id);
    ASSERT_NE(item, nullptr) << test.id;
    EXPECT_EQ(item->Type, test.type) << test.id;
    if (test.price >= 0) {
      EXPECT_EQ(item->m_price, test.price) << test.id;
    }
    EXPECT_GT(item->m_price, 0) << test.id;
    ExpectText(item->m_nameTag);
    ExpectText(item->m_descTag);
  }
}

TEST_F(ShippedShips, FiveShipsOfFiveGradesEachWithItsOwnLookBallAndPattern) {
  const auto& list = ships->DefaultList();
  ASSERT_EQ(list.size(), 5u);
  // A set drops duplicates, so five ships fill a set with five entries only if no two of them
  // share the value.
  std::set<std::string> categories, balls, patterns, pictures;
  int free = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Data::Ship& first = *list[i];
    // The list's order must agree with the stored alignment, counted from 0.
    EXPECT_EQ(first.m_alignment, static_cast<int>(i)) << first.m_type;
    categories.insert(first.m_category);
    EXPECT_NE(first.Category, Data::ShipCategory::Unknown) << first.m_type;
    // A required count of zero or less means that the ship costs no parts.
    if (first.m_requiredCount <= 0) ++free;
    for (int grade = 1; grade <= 5; ++grade) {
      const Data::Ship* row = ships->Find(first.m_type, grade);
      ASSERT_NE(row, nullptr) << first.m_type << " grade " << grade;
      EXPECT_EQ(row->m_requiredItem, "IT00100500") << row->m_id;
      EXPECT_EQ(row->m_templateName, first.m_templateName) << row->m_id;
      // The skill takes a share of a brick's durability, so its power is a fraction that grows with the grade.
      EXPECT_GT(row->m_ability, 0) << row->m_id;
      EXPECT_LT(row->m_ability, 1) << row->m_id;
      // Grade 1 has nothing before it. The lower grade can be read without a check, as the
      // previous pass has already asserted that its row exists. Equal abilities are accepted: 0.2,
      // 0.2, 0.3 would pass.
      if (grade > 1) {
        EXPECT_GE(row->m_ability, ships->Find(first.m_type, grade - 1)->m_ability) << row->m_id;
      }
    }
    // "skill_" with the ship's type is both a text id and a row id in the skill table; with the
    // lower-cased category it names one more text.
    for (const std::string& tag : {first.m_nameTag, first.m_descTag, first.m_skillNameTag, "skill_" + first.m_type})
      ExpectText(tag);
    ExpectText("skill_" + engine::AsciiLower(first.m_category));
    EXPECT_NE(skills->FindRow("skill_" + first.m_type), nullptr) << first.m_type;
    // One instance per ship is enough, since the loop above has compared the template names of the
    // grades.
    engine::Object* instance = ships->Instantiate(first);
    ASSERT_NE(instance, nullptr) << first.m_type;
    auto* ship = instance->Get<SpaceShip>();
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->Groups().empty()) << first.m_type;
    // The ball template is compared by address, turned into text only to fit a set of strings.
    balls.insert(std::to_string(reinterpret_cast<std::uintptr_t>(ship->m_ballTemplate)));
    // The whole spawn table is taken as raw bytes, so a single differing entry makes two patterns
    // distinct.
    patterns.insert(std::string(reinterpret_cast<const char*>(ship->m_spawnTable.data()), sizeof(ship->m_spawnTable)));
    // The hangar finds the picture by name among the ship pictures.
    EXPECT_FALSE(ReadAsset("art/ricochet/ships/" + first.m_spriteName + ".svg").empty()) << first.m_spriteName;
    pictures.insert(first.m_spriteName);
  }
  EXPECT_EQ(categories.size(), 5u);
  EXPECT_EQ(balls.size(), 5u);
  EXPECT_EQ(patterns.size(), 5u);
  EXPECT_EQ(pictures.size(), 5u);
  EXPECT_EQ(free, 2);  // the first ship, which every player starts with, and one more to build for free
}

}  // namespace
}  // namespace Ricochet
