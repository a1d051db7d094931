/*
 * Loads small tab-separated tables from strings and checks row lookup, enum cells, access by table
 * type and the choice of text language. A row type names its columns, Load fills the members from
 * the text, and Initialize then lets the rows work out derived values in Update. Lookups by id
 * come after both calls. The language settings of TextTable are static, so tests that change them
 * put them back before they end.
 */
#include <gtest/gtest.h>

#include "framework/tables/enum_parse.h"
#include "framework/tables/system_language.h"
#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/world.h"
#include "platform/language.h"

namespace QIB::Table {
namespace {

// Item and Coin are single bits and Both is their union, 1 | 2 = 3, so a combined cell still gives
// a named value.
enum class Kind : std::int32_t { None = 0, Item = 1, Coin = 2, Both = 3 };

class Row : public Element {
 public:
  std::int32_t m_price = 0;
  std::string m_kind;
  Kind parsed = Kind::None;
  int updates = 0;
  // Turns the loaded text into the enum once the members are filled. The counter lets tests see
  // whether a row was updated, and how often.
  void Update() override {
    parsed = EnumParse(m_kind, Kind::None);
    ++updates;
  }
  static std::vector<Column> Columns() { return {Col("m_price", &Row::m_price), Col("m_kind", &Row::m_kind)}; }
};
class Rows : public TableOf<Row> {};

}  // namespace
}  // namespace QIB::Table

// An explicit specialisation cannot be declared inside the unnamed namespace, so the namespaces
// close here and open again below.
template <>
struct QIB::Table::EnumNames<QIB::Table::Kind> {
  using E = QIB::Table::Kind;
  static constexpr std::string_view typeName = "Kind";
  static constexpr std::array values{std::pair{"None", E::None}, std::pair{"Item", E::Item}, std::pair{"Coin", E::Coin},
                                     std::pair{"Both", E::Both}};
};

namespace QIB::Table {
namespace {

class Tables : public testing::World {};

TEST_F(Tables, TheFirstRowOfAnIdWinsAndFaultsNameTheLine) {
  Rows rows;
  EXPECT_FALSE(rows.Load("# comment\nm_id\tm_price\tm_kind\na\t1\titem\na\t2\tcoin\nb\tx\tcoin\nc\t3\n", "rows.tsv"));
  rows.Initialize();
  EXPECT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.FindRow("a")->m_price, 1);
  EXPECT_EQ(rows.FindRow("a")->parsed, Kind::Item);
  // The second counted row was never updated, while the first row "a" kept its price of 1 and was
  // parsed.
  EXPECT_EQ(rows.Row(1)->updates, 0);
  EXPECT_TRUE(Logged("An element with the same key already exists in the dictionary.\nKey: a"));
  EXPECT_TRUE(Logged("rows.tsv:5: bad value \"x\" in column m_price"));
  EXPECT_TRUE(Logged("rows.tsv:6: 2 cells where the header has 3"));
  EXPECT_EQ(rows.FindRow(""), nullptr);
  // Both ends of the range are tried: one below the first index and one past the last give null.
  EXPECT_EQ(rows.IndexOf(-1), nullptr);
  EXPECT_EQ(rows.IndexOf(rows.Count()), nullptr);
  EXPECT_TRUE(Logged("Initialize table - QIB.Table.(anonymous namespace).Rows"));
}

TEST_F(Tables, EnumNamesParseIgnoringCaseNumbersAndCombinations) {
  EXPECT_EQ(EnumParse("COIN", Kind::None), Kind::Coin);
  EXPECT_EQ(EnumParse("2", Kind::None), Kind::Coin);
  // Names joined by a comma are combined as bits, 1 | 2 = 3, and the space after the comma does no
  // harm.
  EXPECT_EQ(EnumParse("item, coin", Kind::None), Kind::Both);
  // An unknown name gives back the caller's fallback, here Item and not the zero value, and the
  // text is logged.
  EXPECT_EQ(EnumParse("nothing", Kind::Item), Kind::Item);
  EXPECT_TRUE(Logged("nothing"));
}

TEST_F(Tables, ManagerCopiesOnceAndHandsOutByType) {
  auto& manager = engine.CreateObject("tables").Add<TableManager>();
  manager.m_tables = {TableAsset::Of<Rows>("", "m_id\tm_price\nz\t9\n"),
                      TableAsset::Of<TextTable>("", "m_id\tm_english\nhi\tHello\n")};
  engine.FlushCreated();
  manager.Initialize();
  Rows* rows = manager.GetInstance<Rows>();
  ASSERT_NE(rows, nullptr);
  manager.Initialize();
  // A second Initialize must not build new tables, since callers may hold the pointer. The update
  // count of 1 below shows that the rows were not processed twice either.
  EXPECT_EQ(manager.GetInstance<Rows>(), rows);
  EXPECT_EQ(rows->FindRow("z")->updates, 1);
  EXPECT_EQ(TableManager::Get<Rows>(), rows);
}

TEST_F(Tables, TextsFallBackToTheDefaultOrTheId) {
  TextTable texts;
  texts.Load("m_id\tm_english\tm_korean\tm_hindi\ngreet\tHello {0}\t안녕 {0}\tnamaste\n", "texts");
  texts.Initialize();
  EXPECT_EQ(TextTable::Localize("missing", "Default"), "Default");
  EXPECT_EQ(TextTable::Localize("missing"), "missing");
  // With no text found, the id comes back as it is and the argument is dropped.
  EXPECT_EQ(TextTable::FormattedLocalize("missing", 3), "missing");
  EXPECT_EQ(TextTable::FormattedLocalize("greet", 3), "Hello 3");
  // The source is asked at lookup time, so a new language shows at once without loading the table
  // again.
  TextTable::SetLanguageSource([] { return SystemLanguage::Korean; });
  EXPECT_EQ(TextTable::Localize("greet"), "안녕 {0}");
  TextTable::SetLanguageSource([] { return SystemLanguage::Greek; });
  // The table has no Greek column, so the English text is shown.
  EXPECT_EQ(TextTable::Localize("greet"), "Hello {0}");
  TextTable::SetLanguageSource({});
  EXPECT_EQ(texts.GetSupportList().size(), 16u);
  TextTable::SetDeviceLanguage(SystemLanguage::Polish);
  EXPECT_EQ(TextTable::DefaultLanguage(), SystemLanguage::English);
  TextTable::SetDeviceLanguage(SystemLanguage::English);
}

}  // namespace
}  // namespace QIB::Table

namespace QIB::Table {
namespace {

// The device's locale, as the platform reads it, chooses the text column a first run shows: Chinese
// readers of Taiwan, Hong Kong and Macau get the Traditional one.
TEST(DeviceLanguage, TheLocaleChoosesTheTextColumn) {
  // The cases mix underscores, a hyphen and encoding suffixes. A bare "zh" counts as Simplified,
  // and both an unknown language and the "C" locale end at English.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_MO", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::ChineseSimplified},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"ar_EG", SystemLanguage::Arabic},
      {"pt_BR", SystemLanguage::Portuguese},
      {"xx_YY", SystemLanguage::English},
      {"C", SystemLanguage::English},
  };
  for (auto [locale, language] : cases) {
    // Two steps are tested together: the platform reduces the locale to a language code, and the
    // table side maps that code to a language.
    TextTable::SetDeviceLanguage(LanguageFromCode(platform::LanguageOfLocale(locale)));
    EXPECT_EQ(TextTable::DefaultLanguage(), language) << locale;
  }
  // The setting is static and would otherwise carry the last case into later tests.
  TextTable::SetDeviceLanguage(SystemLanguage::English);
}

}  // namespace
}  // namespace QIB::Table
