#pragma once
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace ball_drop {

// The game's own tamper-evident entries: each value is stored beside the MD5 tag of salt + value + salt, and
// a value whose tag does not match reads as the caller's default.
class Storage {
 public:
  // Type names of the stored items.
  static constexpr const char* kUseInfo = "useInfo";
  static constexpr const char* kSound = "sound";
  static constexpr const char* kRefuseNotification = "refusenotification";
  static constexpr const char* kVersion = "version";
  static constexpr const char* kLocalization = "localization";
  static constexpr const char* kGameData = "gameData";

  // The salt: the start-up setting once Init has run, then followed by itself.
  static std::string iemi;

  // Binds the store and sets the salt to salt + the setting; rewrites the version entry when it is not "1.0".
  static void Init(platform::PreferenceStore& store, const std::string& salt);
  // The value of type, or defaultValue when it is missing or its tag does not match.
  static std::string ReadConfig(std::string_view type, std::string_view defaultValue);
  // Stores value and its tag.
  static void WriteConfig(std::string_view type, std::string_view value);
  // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
  static std::string md5(std::string_view input);
  static void SaveConfig();
  static void RemoveConfig(std::string_view name);
  static void RemoveAllConfig();
  // The bound store, or null before Init.
  static platform::PreferenceStore* Store();
};

}  // namespace ball_drop
