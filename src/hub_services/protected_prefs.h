#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PreferenceStore;
}
namespace engine {
class Random;
}

namespace hub_services {

class Settings;

// The parts of the protected store's keys and the name of the entry holding the random middle part.
// They must never change between versions, or stored values become unreadable.
struct ProtectedPrefsKeys {
  std::string PRIVATE_KEY_PREFIX;  // 3 ASCII characters
  std::string PRIVATE_KEY_RAND;    // 3 ASCII characters
  std::string PRIVATE_KEY_SUFFIX;  // 2 ASCII characters
  std::string RAND_KEY;            // an 8-character entry name

  // The keys of the "protectedPrefs" section; nothing, with a reason in error, when one is missing or
  // has the wrong length.
  static std::optional<ProtectedPrefsKeys> FromSettings(const Settings& settings, std::string& error);
};

// One row of a migration: the old plain entry, the new protected one, and the type ("int", "float" or
// anything else for text).
struct OldKey {
  const char* oldName;
  const char* newName;
  const char* type;
};

// A protected layer over the preference store: entry names stay plain, values are stored as Base64 of
// DES-ECB (PKCS#7) of their text under a key made once per installation. Reads never fail outward: an
// entry that is missing or cannot be deciphered or read as its type gives the caller's default.
// Main thread only.
class ProtectedPrefs {
 public:
  ProtectedPrefs() = delete;

  // Hands in the store it wraps, its key settings and the source of the per-installation key; start-up
  // calls this before Init. Forgets any key in force.
  static void Bind(platform::PreferenceStore& store, ProtectedPrefsKeys keys, engine::Random& random);
  // Drops the store in force; reads give defaults and writes do nothing until the next Bind.
  static void Unbind();
  // Drops what Bind gave a store that is going away, so that a later store at its address starts afresh.
  static void Unbind(const platform::PreferenceStore& store);
  // The bound store in force, for the plain entries that live beside the protected ones; null before Bind.
  static platform::PreferenceStore* BoundStore();

  // Each store bound keeps its binding and key. For its life, this puts in force the binding of the given
  // store (an application alive beside another works in its own), then the one before; a store never
  // bound, or none, changes nothing. The last Bind is in force otherwise.
  class Using {
   public:
    explicit Using(const platform::PreferenceStore* store);
    ~Using();
    Using(const Using&) = delete;
    Using& operator=(const Using&) = delete;

   private:
    const platform::PreferenceStore* m_previous;
  };

  // Makes or restores the store key; at the first start of the store, moves the old plain entries.
  static void Init();
  static bool isInitialized();
  static void setLogErrorsEnabled(bool state);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  // Stored as the shortest text that reads back the same float, in every locale.
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);

  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  // True for a stored 1, false for another number; the default only for a missing or unreadable entry.
  static bool GetBool(std::string_view key, bool defaultValue = false);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the pending changes of the store to disk.
  static void Save();

  // Moves each old plain entry to its new protected one, in table order, then saves.
  static void migrateOldKeys(const std::vector<OldKey>& table, bool deleteOldKeys);

  // The stored form of text under the key in force, and back; nothing when the text is not Base64,
  // not whole blocks, or its padding is wrong. Bytes beyond ASCII read back as '?'.
  static std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);

  // The fifty entries of the shared record that older versions kept plain.
  static const std::vector<OldKey>& OldKeys();
};

}  // namespace hub_services
