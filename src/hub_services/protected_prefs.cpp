/*
 * Stores preference values enciphered and reads them back, under an 8-character key made of a
 * prefix, a middle and a suffix. Bind hands over the store, the key parts and the random source;
 * Init then finds the middle part in the store, or draws one and moves the old plain entries over.
 * Writes turn their value into text and pass through SetString and Encrypt; typed reads go through
 * ReadProtected and Decrypt, then parse. It all works on one shared State, and Ready runs Init at
 * the first read or write if no caller did, so Bind has to come first.
 */
#include "hub_services/protected_prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/support/base64.h"
#include "engine/support/des.h"
#include "engine/support/number_text.h"
#include "engine/support/random.h"
#include "hub_services/settings.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

// Kept in one struct so that Unbind can reset everything by assigning a fresh one. The store and
// the random source are borrowed, so they must stay alive until Unbind or the next Bind.
struct State {
  platform::PreferenceStore* store = nullptr;
  engine::Random* random = nullptr;
  ProtectedPrefsKeys keys;
  std::string privateKey;  // the key in force; empty until Init
  bool isInit = false;
  bool logErrorsEnabled = false;
};

State& S() {
  static State state;
  return state;
}

void ReadFailed(std::string_view key, std::string_view why) {
  if (S().logErrorsEnabled)
    platform::LogDebug("Protected entry \"" + std::string(key) + "\" unreadable: " + std::string(why));
}

// DES takes eight bytes: a longer key is cut and a shorter one is filled up with zero bytes. The
// lengths FromSettings demands, 3 + 3 + 2, fill it exactly.
engine::DesKey KeyBytes(std::string_view key) {
  engine::DesKey bytes{};
  std::copy_n(key.begin(), std::min(key.size(), bytes.size()), bytes.begin());
  return bytes;
}

// Protects the entry named by RAND_KEY, since it can be built from the settings alone, before the
// store's own key is known.
std::string DefaultKey() {
  return S().keys.PRIVATE_KEY_PREFIX + S().keys.PRIVATE_KEY_RAND + S().keys.PRIVATE_KEY_SUFFIX;
}

// The drawn digits take the place of PRIVATE_KEY_RAND: a middle of 417 gives prefix, "417" and
// suffix, again 3 + 3 + 2 characters.
std::string StoreKey(std::string_view middle) {
  return S().keys.PRIVATE_KEY_PREFIX + std::string(middle) + S().keys.PRIVATE_KEY_SUFFIX;
}

// The middle part of a sound store key: exactly three digits, 100 to 999.
bool IsKeyMiddle(std::string_view text) {
  auto value = engine::ParseInt32(text);
  return text.size() == 3 && value && *value >= 100 && *value <= 999;
}

// Draws a new middle part, stores it under the default key and puts the new store key in force.
void MakeNewKey() {
  int middle = S().random->Range(100, 1000);
  // The default key must be in force before SetInt: Init deciphers this entry with it at the next
  // start, and with no key at all SetInt would go through Ready back into Init without end.
  S().privateKey = DefaultKey();
  ProtectedPrefs::SetInt(S().keys.RAND_KEY, middle);
  S().privateKey = StoreKey(std::to_string(middle));
}

// The deciphered text of an entry, or nothing when it is missing, empty or undecipherable.
std::optional<std::string> ReadProtected(std::string_view key) {
  if (S().store == nullptr) return std::nullopt;
  std::string stored = S().store->GetString(key, "");
  if (stored.empty()) return std::nullopt;
  auto text = ProtectedPrefs::Decrypt(stored);
  if (!text) ReadFailed(key, "not a value stored under this key");
  return text;
}

// Coins and the sound switches are plain integers, read by the record as such; keep the player's own.
bool IsPlainInRecord(std::string_view newName) {
  return newName == "NEW_TotalGold" || newName == "NEW_SFX" || newName == "NEW_MUSIC";
}

// Takes the old entry if usable, else what the new name already holds, else a starting value: 0
// coins, or 1 for a sound switch. With no old entry and 250 coins under the new name, the 250
// stays.
void MigratePlain(const OldKey& row, bool deleteOldKeys) {
  platform::PreferenceStore& store = *S().store;
  // Missing reads as a number below any int, so one range check refuses both it and what the record cannot hold.
  constexpr std::int64_t kMissing = std::numeric_limits<std::int64_t>::min();
  auto usable = [](std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  };
  std::int64_t value = store.GetInt(row.oldName, kMissing);
  if (!usable(value)) value = store.GetInt(row.newName, kMissing);
  if (!usable(value)) value = std::string_view(row.newName) == "NEW_TotalGold" ? 0 : 1;
  // Deleted before the write, so a row whose two names are equal would still end up with its
  // value.
  if (deleteOldKeys) store.DeleteKey(row.oldName);
  store.SetInt(row.newName, value);
}

void MigrateRow(const OldKey& row, bool deleteOldKeys) {
  platform::PreferenceStore& store = *S().store;
  std::string_view type = row.type;
  // Tested before the type column, so these rows stay unenciphered whatever type they give.
  if (IsPlainInRecord(row.newName)) {
    MigratePlain(row, deleteOldKeys);
  } else if (type == "int") {
    std::int64_t value = store.GetInt(row.oldName, 0);
    if (deleteOldKeys) store.DeleteKey(row.oldName);
    // The store answers in 64 bits. A number beyond int becomes 0 instead of losing its high bits,
    // which would turn 4294967301 into 5.
    bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    ProtectedPrefs::SetInt(row.newName, fits ? static_cast<int>(value) : 0);
  } else if (type == "float") {
    double value = store.GetFloat(row.oldName, 0);
    if (deleteOldKeys) store.DeleteKey(row.oldName);
    ProtectedPrefs::SetFloat(row.newName, static_cast<float>(value));
  } else {
    std::string value = store.GetString(row.oldName, "");
    if (deleteOldKeys) store.DeleteKey(row.oldName);
    ProtectedPrefs::SetString(row.newName, value);
  }
}

bool Bound() {
  if (S().store != nullptr) return true;
  platform::LogError("The protected preferences were used before start-up bound them to a store");
  return false;
}

// A key must be in force before anything is enciphered, whichever caller comes first.
bool Ready() {
  if (!Bound()) return false;
  // Tests the key and not isInit: Init puts a key in force before it calls GetString or SetInt,
  // which come back here while isInit is still false.
  if (S().privateKey.empty()) ProtectedPrefs::Init();
  return true;
}

}  // namespace

std::optional<ProtectedPrefsKeys> ProtectedPrefsKeys::FromSettings(const Settings& settings, std::string& error) {
  ProtectedPrefsKeys keys;
  const std::pair<std::string ProtectedPrefsKeys::*, std::pair<const char*, size_t>> parts[] = {
      {&ProtectedPrefsKeys::PRIVATE_KEY_PREFIX, {"PRIVATE_KEY_PREFIX", 3}},
      {&ProtectedPrefsKeys::PRIVATE_KEY_RAND, {"PRIVATE_KEY_RAND", 3}},
      {&ProtectedPrefsKeys::PRIVATE_KEY_SUFFIX, {"PRIVATE_KEY_SUFFIX", 2}},
      {&ProtectedPrefsKeys::RAND_KEY, {"RAND_KEY", 8}},
  };
  for (const auto& [member, spec] : parts) {
    auto value = settings.Text("protectedPrefs", spec.first);
    // Space (0x20) is refused too. Bytes beyond ASCII fail whether char is signed, where they are
    // negative, or unsigned, where they lie above 0x7f.
    bool ascii = value && std::all_of(value->begin(), value->end(), [](char c) { return c > 0x20 && c < 0x7f; });
    if (!value || value->size() != spec.second || !ascii) {
      error = std::string("The setting protectedPrefs.") + spec.first + " must be " + std::to_string(spec.second) +
              " visible ASCII characters";
      return std::nullopt;
    }
    keys.*member = *value;
  }
  return keys;
}

void ProtectedPrefs::Bind(platform::PreferenceStore& store, ProtectedPrefsKeys keys, engine::Random& random) {
  State& s = S();
  s.store = &store;
  s.random = &random;
  s.keys = std::move(keys);
  // An empty key makes the next Ready run Init for the new store, rather than write to it under
  // the key of the one before. The logging switch outlives a Bind, but not an Unbind.
  s.privateKey.clear();
  s.isInit = false;
}

void ProtectedPrefs::Unbind() {
  S() = State{};
}

platform::PreferenceStore* ProtectedPrefs::BoundStore() {
  return S().store;
}

void ProtectedPrefs::Init() {
  if (!Bound()) return;
  State& s = S();
  // This entry doubles as the sign that the store was set up before: the old entries are moved
  // only when it is absent.
  if (s.store->HasKey(s.keys.RAND_KEY)) {
    s.privateKey = DefaultKey();
    std::string middle = GetString(s.keys.RAND_KEY);
    if (IsKeyMiddle(middle)) {
      s.privateKey = StoreKey(middle);
    } else {
      // A damaged key entry would make every later write unreadable; start a new key and keep the rest.
      platform::LogWarning("The protected preference key was damaged; a new one was made");
      MakeNewKey();
    }
  } else {
    MakeNewKey();
    migrateOldKeys(OldKeys(), true);
  }
  s.isInit = true;
}

bool ProtectedPrefs::isInitialized() {
  return S().isInit;
}

void ProtectedPrefs::setLogErrorsEnabled(bool state) {
  S().logErrorsEnabled = state;
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
  if (Ready()) S().store->SetString(key, Encrypt(value));
}

void ProtectedPrefs::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}

void ProtectedPrefs::SetFloat(std::string_view key, float value) {
  SetString(key, engine::FloatText(value));
}

void ProtectedPrefs::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  if (!Ready()) return std::string(defaultValue);
  std::string stored = S().store->GetString(key, defaultValue);
  // For a missing entry the store answers defaultValue, which must not reach Decrypt. A saved
  // empty string is not caught here, as it enciphers to one block of padding, 12 Base64
  // characters.
  if (stored == defaultValue || stored.empty()) return std::string(defaultValue);
  auto text = Decrypt(stored);
  if (!text) ReadFailed(key, "not a value stored under this key");
  return text ? *text : std::string(defaultValue);
}

int ProtectedPrefs::GetInt(std::string_view key, int defaultValue) {
  if (!Ready()) return defaultValue;
  auto text = ReadProtected(key);
  if (!text) return defaultValue;
  auto value = engine::ParseInt32(*text);
  if (!value) ReadFailed(key, "not a whole number");
  return value.value_or(defaultValue);
}

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) {
  if (!Ready()) return defaultValue;
  auto text = ReadProtected(key);
  if (!text) return defaultValue;
  auto value = engine::ParseFloat(*text);
  if (!value) ReadFailed(key, "not a finite number");
  return value.value_or(defaultValue);
}

bool ProtectedPrefs::GetBool(std::string_view key, bool defaultValue) {
  if (!Ready()) return defaultValue;
  auto text = ReadProtected(key);
  auto value = text ? engine::ParseInt32(*text) : std::nullopt;
  // ReadProtected has already reported an entry it could not decipher, and a missing one is no
  // failure, so this reports only deciphered text that is not a number.
  if (text && !value) ReadFailed(key, "not a whole number");
  return value ? *value == 1 : defaultValue;
}

// Entry names are stored plain, so this and the calls below it down to Save need a store but no
// key, and do not set off Init.
bool ProtectedPrefs::HasKey(std::string_view key) {
  return Bound() && S().store->HasKey(key);
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
  if (Bound()) S().store->DeleteKey(key);
}

void ProtectedPrefs::DeleteAll() {
  if (Bound()) S().store->DeleteAll();
}

void ProtectedPrefs::Save() {
  if (Bound()) S().store->Commit();
}

void ProtectedPrefs::migrateOldKeys(const std::vector<OldKey>& table, bool deleteOldKeys) {
  if (!Ready()) return;
  for (const OldKey& row : table)
    MigrateRow(row, deleteOldKeys);
  Save();
}

std::string ProtectedPrefs::Encrypt(std::string_view text) {
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return engine::Base64Encode(engine::DesEcbEncrypt(KeyBytes(S().privateKey), bytes));
}

std::optional<std::string> ProtectedPrefs::Decrypt(std::string_view text) {
  auto cipher = engine::Base64Decode(text);
  if (!cipher) return std::nullopt;
  auto plain = engine::DesEcbDecrypt(KeyBytes(S().privateKey), *cipher);
  if (!plain) return std::nullopt;
  std::string out;
  out.reserve(plain->size());
  for (std::uint8_t byte : *plain)
    out += byte < 0x80 ? static_cast<char>(byte) : '?';  // read back as ASCII
  return out;
}

}  // namespace hub_services
