/*
 * Checks the shipped text table, loaded through the table manager, for its columns and for the
 * translations in its rows. The fixture initialises a world with that one table. The tests compare
 * the supported languages with the English text of the same row, by their placeholders, and ask
 * the platform whether the text can be shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/world.h"
#include "platform/text.h"

namespace Ricochet {
namespace {

using QIB::SystemLanguage;
using QIB::Table::TextData;
using QIB::Table::TextTable;

// The first test reads the file a second time for its raw header line. A missing file gives an
// empty string.
std::string ShippedTexts() {
  const char* root = std::getenv("PENTACADE_ASSETS");
  std::ifstream in(std::filesystem::path(root ? root : "assets") / "ricochet/tables/texts.tsv");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each "{...}" placeholder with its count, so that a dropped, doubled or reformatted one shows.
std::map<std::string, int> Placeholders(const std::string& text) {
  std::map<std::string, int> found;
  // "{0} of {1}, {0}" gives {0} twice and {1} once. The search goes on one character after the
  // opening brace, so an inner brace starts a piece of its own, and an opening brace without a
  // closing one ends the scan.
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    ++found[text.substr(open, close - open + 1)];
  }
  return found;
}

// The text table the game ships, loaded the way the game loads it.
class ShippedTextTable : public QIB::testing::World {
 protected:
  ShippedTextTable() {
    engine::Object& system = engine.CreateObject("System");
    auto& tables = system.Add<QIB::Table::TableManager>();
    tables.m_tables = {QIB::Table::TableAsset::Of<TextTable>("texts", ShippedTexts())};
    engine.FlushCreated();
    tables.Initialize();
    texts = TextTable::Instance();
  }
  const TextTable* texts = nullptr;
};

TEST_F(ShippedTextTable, LoadCleanlyWithAColumnForEveryLanguage) {
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(engine.CaughtErrors(), 0) << "the table has an unknown column or a malformed row";
  EXPECT_GT(texts->Count(), 0);
  std::string text = ShippedTexts();
  std::string header = text.substr(0, text.find('\n'));
  for (const auto& column : TextData::Columns())
    EXPECT_NE(header.find(column.name), std::string::npos) << "no column " << column.name;
}

TEST_F(ShippedTextTable, EveryShownLanguageHasEveryTextWithEnglishPlaceholdersAndGlyphsAFontHas) {
  ASSERT_NE(texts, nullptr);
  ASSERT_EQ(texts->GetSupportList().size(), 16u);
  for (int i = 0; i < texts->Count(); ++i) {
    const TextData& row = *texts->Row(i);
    // Fatal, because the English text is the yardstick for the rest of the row.
    ASSERT_FALSE(row.m_english.empty()) << row.m_id;
    const auto english = Placeholders(row.m_english);
    for (SystemLanguage language : texts->GetSupportList()) {
      const std::string& text = row[language];
      const std::string where = row.m_id + " in language " + std::to_string(static_cast<int>(language));
      EXPECT_FALSE(text.empty()) << where;
      // The maps compare by key and count, so placeholders may stand in another order, as a
      // language's word order requires.
      EXPECT_EQ(Placeholders(text), english) << where << ": " << text;
      EXPECT_TRUE(platform::CanShow(text)) << where << ": " << text;
    }
    // Stored, though no language reads it: it should still be a translation and keep the placeholders.
    EXPECT_FALSE(row.m_hindi.empty()) << row.m_id;
    EXPECT_EQ(Placeholders(row.m_hindi), english) << row.m_id << " in Hindi";
  }
}

}  // namespace
}  // namespace Ricochet
