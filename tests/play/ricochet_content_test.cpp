/*
 * Starts the application headless, enters a Ricochet round and gathers each picture or clip that
 * is named but cannot be found. A log listener fills the set while the scenes and templates load,
 * and a pass over the tables adds icon names that resolve to the default picture. One test expects
 * the set to be empty for the shipped assets. The other removes four files from a copy and expects
 * their names, which shows that an empty set is not just a listener that matches nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/ticks.h"
#include "framework/core/template_library.h"
#include "framework/tables/icon_table.h"
#include "framework/tables/table_manager.h"
#include "platform/log.h"
#include "ricochet/data/tables.h"
#include "support/test_folder.h"

namespace app {
namespace {

std::filesystem::path ShippedAssets() {
  const char* root = std::getenv("PENTACADE_ASSETS");
  return root ? root : "assets";
}

// The pictures and clips that Ricochet names and its assets lack: every template built once, every picture
// its tables name, and every clip the scenes and templates ask for, as "sprite ..." and "sound ..." lines.
std::set<std::string> MissingContent(const std::filesystem::path& assets, const std::filesystem::path& data) {
  std::set<std::string> missing;
  // Attached before the application is created, so that lines logged during startup count too.
  int listener = platform::AddLogListener([&missing](const platform::LogLine& line) {
    // The 10 is the length of "missing " plus ": ". For "missing sprite: ricochet/bomb_cross.svg"
    // the cut falls at 6 + 10 = 16, where the path starts, and the rest of the line is taken as
    // the name.
    for (std::string kind : {"sprite", "sound"})
      if (size_t at = line.text.find("missing " + kind + ": "); at != std::string::npos)
        missing.insert(kind + " " + line.text.substr(at + kind.size() + 10));
  });
  Options options;
  options.headless = true;
  options.dataFolder = data.string();
  options.assetFolder = assets.string();
  options.seed = 7;
  options.localTicks = *engine::ToTicks({2026, 3, 14, 21, 15, 0});
  std::string error;
  std::unique_ptr<Application> application = Application::Create(options, error);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
  // and the block below is skipped.
  EXPECT_TRUE(application) << error;
  if (application) {
    Driver driver(*application);
    EXPECT_TRUE(driver.Until("home"));
    EXPECT_TRUE(driver.Tap("Ricochet"));
    EXPECT_TRUE(driver.Until("Ricochet"));
    EXPECT_TRUE(driver.Tap("Play"));
    EXPECT_TRUE(driver.Until("RicochetMain", 10)) << driver.Error();
    driver.Wait(1);
    // Built under a hidden holder, each template makes its pictures and clips and runs nothing.
    engine::Engine& engine = application->Engine();
    engine::Object& holder = engine.CreateObject("ContentCheck");
    holder.SetActive(false);
    for (const char* folder : {"UI", "Cell", "Fx", "Ricochet", "Ships", "Skills"})
      for (const auto& [name, recipe] : QIB::TemplateLibrary::FindAll(folder))
        engine.Instantiate(*recipe, &holder);
    // The tables name pictures of atlases, which show a plain square for a name they lack.
    auto* icons = QIB::Table::IconTable::Instance();
    auto* tables = QIB::Table::TableManager::Instance();
    // A missing icon is recognised by address: the lookup then yields the table's one default
    // sprite. Empty names are passed over as rows that name no picture.
    auto expectIcon = [&](const std::string& name, QIB::Table::IconTable::Category category) {
      if (!name.empty() && icons->GetIcon(name, category) == &icons->DefaultSprite()) missing.insert("icon " + name);
    };
    for (const auto& item : tables->GetInstance<Ricochet::Data::ItemTable>()->Rows())
      expectIcon(item->m_icon, QIB::Table::IconTable::Category::Icon);
    for (const auto& ship : tables->GetInstance<Ricochet::Data::ShipTable>()->Rows())
      expectIcon(ship->m_spriteName, QIB::Table::IconTable::Category::Ship);
    for (const auto& episode : tables->GetInstance<Ricochet::Data::EpisodeTable>()->Rows()) {
      expectIcon(episode->m_icon, QIB::Table::IconTable::Category::Icon);
      expectIcon(episode->m_image, QIB::Table::IconTable::Category::Icon);
    }
    for (const char* coins : {"GamePoint", "StarPoint"})
      expectIcon(coins, QIB::Table::IconTable::Category::Icon);
    holder.Destroy();
    driver.Wait(0.1);
  }
  // The application goes before the listener, so lines logged during shutdown are still collected.
  application.reset();
  platform::RemoveLogListener(listener);
  return missing;
}

TEST(RicochetContent, EveryPictureAndClipThatIsNamedIsShipped) {
  std::filesystem::path data = testing_support::FreshTestFolder("content");
  std::set<std::string> missing = MissingContent(ShippedAssets(), data);
  // The message is evaluated only on failure, so begin() is never dereferenced on an empty set.
  // With three names missing it prints the first in sorted order "and 2 more".
  EXPECT_TRUE(missing.empty()) << *missing.begin() << " and " << missing.size() - 1 << " more";
  std::filesystem::remove_all(data);
}

// The same check on a copy of the assets that lacks a cell's picture, a ship's picture and two clips.
TEST(RicochetContent, AMissingPictureOrClipIsNamed) {
  std::filesystem::path data = testing_support::FreshTestFolder("content");
  std::filesystem::path broken = testing_support::FreshTestFolder("content", "-assets");
  // Without the recursive option only the top folder's own files would be copied, and the nested
  // ones removed below would not exist.
  std::filesystem::copy(ShippedAssets(), broken, std::filesystem::copy_options::recursive);
  // Removing a file that is not there returns false, so a renamed asset stops the test here.
  for (const char* file : {"art/ricochet/bomb_cross.svg", "art/ricochet/ships/nova.svg", "sound/ricochet/warning.ogg",
                           "sound/ricochet/brick_hit.ogg"})
    ASSERT_TRUE(std::filesystem::remove(broken / file)) << file;
  std::set<std::string> missing = MissingContent(broken, data);
  // Sprites are reported relative to the art folder, clips with their sound folder, and the ship
  // by its bare table name.
  for (const char* name : {"sprite ricochet/bomb_cross.svg", "icon nova", "sound sound/ricochet/warning.ogg",
                           "sound sound/ricochet/brick_hit.ogg"})
    EXPECT_TRUE(missing.count(name)) << name;
  std::filesystem::remove_all(broken);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace app
