/*
 * Checks the layer that keeps preference values as enciphered text, and the settings that supply
 * its keys. Init finds the store key through an entry of its own, whose middle part is enciphered
 * under a default key; if there is no such entry it draws a key and moves old plain entries to
 * their new names, and if the entry is damaged it draws a key and moves nothing. Stored and
 * StoreKeyOf rebuild the format apart from ProtectedPrefs, so the tests compare actual store
 * contents and not just round trips. Restart followed by Init stands for the next run of the
 * program.
 */
#include "hub_services/protected_prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/scene/engine.h"
#include "engine/support/base64.h"
#include "engine/support/des.h"
#include "hub_services/protected_fixture.h"
#include "hub_services/settings.h"
#include "platform/log.h"
#include "support/test_folder.h"

namespace hub_services {
namespace {

using testing::ProtectedStore;

// The stored form, built by hand: Base64 of DES-ECB with PKCS#7 of the text under an 8-character key.
std::string Stored(const std::string& key, std::string_view text) {
  // PKCS#7 fills up to the next multiple of eight: "40" gains six bytes of value 6, and an empty
  // text becomes a whole block of padding.
  engine::DesKey bytes{};
  std::copy(key.begin(), key.end(), bytes.begin());
  return engine::Base64Encode(
      engine::DesEcbEncrypt(bytes, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
}

// The store key in force, found from the stored middle part under the default key.
std::string StoreKeyOf(const platform::PreferenceStore& store) {
  // The three characters in the middle are the part drawn for each installation; the parts around
  // them are fixed. An entry that does not decode or decipher gives an empty key, which the size
  // checks of the tests catch.
  engine::DesKey defaultKey{'A', 'b', '1', 'c', '2', 'D', 'e', '3'};
  auto cipher = engine::Base64Decode(store.GetString("rkey_ent", ""));
  auto middle = cipher ? engine::DesEcbDecrypt(defaultKey, *cipher) : std::nullopt;
  return middle ? "Ab1" + std::string(middle->begin(), middle->end()) + "e3" : "";
}

TEST_F(ProtectedStore, AFreshInstallationGetsAKeyAndEveryNewEntry) {
  EXPECT_FALSE(ProtectedPrefs::isInitialized());
  ProtectedPrefs::Init();
  EXPECT_TRUE(ProtectedPrefs::isInitialized());
  std::string key = StoreKeyOf(*store);
  ASSERT_EQ(key.size(), 8u);
  // Starting at 100 keeps the drawn number at three digits, and so the whole key at the eight
  // bytes DES takes.
  int middle = std::atoi(key.substr(3, 3).c_str());
  EXPECT_TRUE(middle >= 100 && middle <= 999) << key;

  // Each new name is filled with a default even though there was no old entry to move.
  for (const OldKey& row : ProtectedPrefs::OldKeys()) {
    EXPECT_TRUE(store->HasKey(row.newName)) << row.newName;
    EXPECT_FALSE(store->HasKey(row.oldName)) << row.oldName;
  }
  // The fallback of -1 differs from the expected 0, so a missing or unreadable entry cannot pass
  // for a stored zero.
  EXPECT_EQ(ProtectedPrefs::GetInt("NEW_TotalDiamond", -1), 0);
  EXPECT_EQ(ProtectedPrefs::GetFloat("NEW_ranking", -1), 0.0f);
  // An empty text is stored as an enciphered block of padding, not as an empty entry.
  EXPECT_EQ(store->GetString("NEW_PlayDate", "none"), Stored(key, ""));
  // The record reads these three as plain integers.
  EXPECT_EQ(store->GetInt("NEW_TotalGold", -1), 0);
  EXPECT_EQ(store->GetInt("NEW_SFX", -1), 1);
  EXPECT_EQ(store->GetInt("NEW_MUSIC", -1), 1);
  EXPECT_FALSE(store->HasPendingChanges()) << "the migration saves";
}

TEST_F(ProtectedStore, AnOlderInstallationKeepsItsValues) {
  store->SetInt("TotalDiamond", 40);
  store->SetInt("TotalGold", 500);
  // An old switch that is off must stay off; the default for a new installation is 1.
  store->SetInt("SFX", 0);
  store->SetInt("NEW_MUSIC", 0);  // No old entry, but a new one: kept.
  store->SetFloat("ranking", 12.5);
  store->SetString("PlayDate", "2026-03-01T10:00:00+01:00");
  ProtectedPrefs::Init();
  EXPECT_EQ(ProtectedPrefs::GetInt("NEW_TotalDiamond"), 40);
  EXPECT_EQ(ProtectedPrefs::GetFloat("NEW_ranking"), 12.5f);
  EXPECT_EQ(ProtectedPrefs::GetString("NEW_PlayDate"), "2026-03-01T10:00:00+01:00");
  EXPECT_EQ(store->GetInt("NEW_TotalGold", -1), 500);
  EXPECT_EQ(store->GetInt("NEW_SFX", -1), 0);
  EXPECT_EQ(store->GetInt("NEW_MUSIC", -1), 0);
  // Old values are moved, not copied, so the old names are gone afterwards.
  for (const char* old : {"TotalDiamond", "TotalGold", "SFX", "ranking", "PlayDate"})
    EXPECT_FALSE(store->HasKey(old));
}

TEST_F(ProtectedStore, ValuesAreStoredInTheDocumentedFormAndSurviveARestart) {
  ProtectedPrefs::Init();
  ProtectedPrefs::SetInt("coins", 40);
  ProtectedPrefs::SetFloat("progress", 37.5f);
  ProtectedPrefs::SetString("date", "2026-03-14T21:15:00");
  ProtectedPrefs::SetBool("flag", true);
  std::string key = StoreKeyOf(*store);
  // Numbers are enciphered as their decimal text and a bool as "1", which is why one form serves
  // them all.
  EXPECT_EQ(store->GetString("coins", ""), Stored(key, "40"));
  EXPECT_EQ(store->GetString("progress", ""), Stored(key, "37.5"));
  EXPECT_EQ(store->GetString("flag", ""), Stored(key, "1"));

  store->SetInt("TotalDiamond", 5);  // An old entry appearing later is not migrated again.
  Restart();
  ProtectedPrefs::Init();
  // The key must come from its entry and not be drawn again, or the values written before the
  // restart could not be read.
  EXPECT_EQ(StoreKeyOf(*store), key);
  EXPECT_EQ(ProtectedPrefs::GetInt("coins"), 40);
  EXPECT_EQ(ProtectedPrefs::GetFloat("progress"), 37.5f);
  EXPECT_EQ(ProtectedPrefs::GetString("date"), "2026-03-14T21:15:00");
  EXPECT_TRUE(ProtectedPrefs::GetBool("flag"));
  EXPECT_TRUE(store->HasKey("TotalDiamond"));
  ProtectedPrefs::Init();  // Not guarded: the same key again.
  EXPECT_EQ(ProtectedPrefs::GetInt("coins"), 40);
}

TEST_F(ProtectedStore, AnythingButAWholeValueReadsAsTheDefault) {
  ProtectedPrefs::Init();
  std::string key = StoreKeyOf(*store);
  struct Case {
    const char* name;
    std::string stored;
    std::optional<float> asFloat;  // what a decimal read gives, when it is one
  };
  // The rows fail at successive stages: Base64 (a bad character, then non-zero bits after the last
  // byte), block length (5 bytes), padding, and finally the number itself. 2147483648 is one more
  // than an int holds, yet it is a fine float; "inf" and "nan" are refused although they name
  // float values.
  const Case cases[] = {
      {"not base64", "not*base64!", {}},
      {"loose bits", "Zh==", {}},
      {"part block", engine::Base64Encode(std::string_view("12345")), {}},
      {"bad padding", engine::Base64Encode(std::string_view("12345678")), {}},
      {"other key", Stored("Zz9999z9", "40"), {}},
      {"fraction", Stored(key, "1.5"), 1.5f},
      {"too big", Stored(key, "2147483648"), 2147483648.0f},
      {"words", Stored(key, "forty"), {}},
      {"spaced", Stored(key, " 40"), {}},
      {"not finite", Stored(key, "inf"), {}},
      {"nan", Stored(key, "nan"), {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    store->SetString(c.name, c.stored);
    // The default is -7 so that a partial read shows: "1.5" must not come back as 1, nor " 40" as
    // 40.
    EXPECT_EQ(ProtectedPrefs::GetInt(c.name, -7), -7) << c.name;
    EXPECT_EQ(ProtectedPrefs::GetFloat(c.name, -7.0f), c.asFloat.value_or(-7.0f)) << c.name;
    EXPECT_TRUE(ProtectedPrefs::GetBool(c.name, true)) << c.name;
  }
  // The entry exists but holds an integer and not enciphered text, so it too reads as the default.
  store->SetInt("plain integer", 40);
  EXPECT_EQ(ProtectedPrefs::GetInt("plain integer", -7), -7);
  EXPECT_EQ(ProtectedPrefs::GetInt("missing", -7), -7);
  EXPECT_EQ(ProtectedPrefs::GetString("not base64", "d"), "d");
  EXPECT_EQ(ProtectedPrefs::GetString("missing"), "");
}

TEST_F(ProtectedStore, ReadsShowWhatWasStoredOrTheDefault) {
  ProtectedPrefs::Init();
  store->SetString("as default", "literal");
  EXPECT_EQ(ProtectedPrefs::GetString("as default", "literal"), "literal") << "the default itself is not deciphered";
  // The accented letter takes two bytes in UTF-8, hence two question marks.
  ProtectedPrefs::SetString("accented", "é");
  EXPECT_EQ(ProtectedPrefs::GetString("accented"), "??") << "bytes beyond ASCII read back as '?'";
  ProtectedPrefs::SetBool("off", false);
  EXPECT_FALSE(ProtectedPrefs::GetBool("off", true)) << "a stored false is not the default";
  EXPECT_TRUE(ProtectedPrefs::GetBool("missing", true));
  // The 2 is readable, so the default of true does not apply, and only 1 counts as true.
  ProtectedPrefs::SetInt("two", 2);
  EXPECT_FALSE(ProtectedPrefs::GetBool("two", true));
  // 0.1 has no exact float, so the decimal text must carry enough digits to give the same float
  // back.
  ProtectedPrefs::SetFloat("tenth", 0.1f);
  EXPECT_EQ(ProtectedPrefs::GetFloat("tenth"), 0.1f);
  ProtectedPrefs::DeleteKey("tenth");
  EXPECT_FALSE(ProtectedPrefs::HasKey("tenth"));
}

TEST_F(ProtectedStore, ADamagedKeyEntryGetsANewKeyAndLeavesThePlainEntries) {
  ProtectedPrefs::Init();
  ProtectedPrefs::SetInt("NEW_rank", 3);
  std::string oldKey = StoreKeyOf(*store);
  // The first is no enciphered block at all. The others decipher well but are no three-digit
  // number: "12" is too short, "1000" too long, and "+12" has the right length but a sign.
  for (const std::string& damaged :
       {std::string("garbage"), Stored("Ab1c2De3", "12"), Stored("Ab1c2De3", "1000"), Stored("Ab1c2De3", "+12")}) {
    store->SetString("rkey_ent", damaged);
    store->SetInt("TotalGold", 900);  // A plain old entry: no migration may touch it now.
    store->SetInt("NEW_TotalGold", 55);
    Restart();
    std::vector<std::string> warnings;
    // The listener holds a reference to warnings, so it is removed before that vector goes out of
    // scope in each round.
    int id = platform::AddLogListener([&](const platform::LogLine& line) {
      if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    });
    ProtectedPrefs::Init();
    platform::RemoveLogListener(id);
    EXPECT_EQ(warnings.size(), 1u);
    std::string newKey = StoreKeyOf(*store);
    EXPECT_EQ(newKey.size(), 8u);
    EXPECT_EQ(store->GetInt("TotalGold", 0), 900);
    // A migration would have moved the 900 over this 55.
    EXPECT_EQ(store->GetInt("NEW_TotalGold", 0), 55);
    // The new middle part is one of 900 numbers and may happen to equal the old one; only then
    // does the old value still decipher.
    EXPECT_EQ(ProtectedPrefs::GetInt("NEW_rank", -1), newKey == oldKey ? 3 : -1);
    ProtectedPrefs::SetInt("after", 8);  // Writes work again, and keep working after a restart.
    Restart();
    ProtectedPrefs::Init();
    EXPECT_EQ(ProtectedPrefs::GetInt("after"), 8);
  }
}

TEST(ProtectedPrefsKeys, ComeFromTheSettingsFile) {
  std::string error;
  // The assets folder comes from the environment, and without that variable the test stops here.
  const char* assets = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(assets, nullptr);
  auto settings = Settings::Load(std::string(assets) + "/settings.json", error);
  ASSERT_TRUE(settings) << error;
  auto keys = ProtectedPrefsKeys::FromSettings(*settings, error);
  ASSERT_TRUE(keys) << error;
  // Together the three parts form one DES key, which is exactly eight bytes long.
  EXPECT_EQ(keys->PRIVATE_KEY_PREFIX.size() + keys->PRIVATE_KEY_RAND.size() + keys->PRIVATE_KEY_SUFFIX.size(), 8u);
  EXPECT_EQ(keys->RAND_KEY.size(), 8u);

  // In turn: a prefix one character short, a suffix that makes eight bytes but is not ASCII, a
  // number where a text belongs, and no section at all.
  for (const char* bad : {R"({"protectedPrefs": {"PRIVATE_KEY_PREFIX": "Ab", "PRIVATE_KEY_RAND": "c2D",
                               "PRIVATE_KEY_SUFFIX": "e3", "RAND_KEY": "rkey_ent"}})",
                          R"({"protectedPrefs": {"PRIVATE_KEY_PREFIX": "Ab1", "PRIVATE_KEY_RAND": "c2D",
                               "PRIVATE_KEY_SUFFIX": "é", "RAND_KEY": "rkey_ent"}})",
                          R"({"protectedPrefs": {"PRIVATE_KEY_PREFIX": "Ab1", "PRIVATE_KEY_RAND": 123,
                               "PRIVATE_KEY_SUFFIX": "e3", "RAND_KEY": "rkey_ent"}})",
                          R"({})"}) {
    auto parsed = Settings::Parse(bad, error);
    // All four are valid JSON, so parsing succeeds and it is FromSettings that must refuse them,
    // naming the setting in the error.
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(ProtectedPrefsKeys::FromSettings(*parsed, error)) << bad;
    EXPECT_NE(error.find("protectedPrefs."), std::string::npos);
  }
  EXPECT_FALSE(Settings::Parse("{ not json", error));
  // Valid JSON, but the top level has to be an object.
  EXPECT_FALSE(Settings::Parse("[1, 2]", error));
  EXPECT_FALSE(Settings::Load("/nonexistent/settings.json", error));
}

// Every reader of one run shares its one reading of the file; a later run reads its own.
TEST(SettingsOfRun, EachRunReadsTheFileOnceAndOnlyItsOwn) {
  std::filesystem::path folder = testing_support::FreshTestFolder("settings");
  std::filesystem::create_directories(folder);
  auto write = [&](const char* unit) {
    // The stream is a temporary: it empties the old file on opening and closes at the end of the
    // statement, so the text can be read at once.
    std::ofstream(folder / "settings.json") << R"({"ads": {"appId": ")" << unit << R"("}})";
  };
  auto appId = [](const engine::Engine& engine) {
    std::string error;
    const Settings* settings = Settings::OfRun(engine, error);
    // A failed load becomes a text starting with "unread: ", so success and failure can be
    // compared in the same way.
    return settings ? settings->Text("ads", "appId").value_or("none") : "unread: " + error;
  };
  engine::Services services;
  services.assetRoot = folder.string();
  write("first");
  engine::Engine first(services);
  EXPECT_EQ(appId(first), "first");
  write("second");
  EXPECT_EQ(appId(first), "first") << "read once in a run";
  {
    engine::Engine second(services);
    EXPECT_EQ(appId(second), "second");
  }
  // With the file gone, a third run can only fail; an id here would mean it had been given the
  // reading of an earlier run.
  std::filesystem::remove(folder / "settings.json");
  engine::Engine third(services);
  EXPECT_NE(appId(third).find("unread: "), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hub_services
