/*
 * Keeps string entries in the platform's preference store as pairs, the value under one name and
 * its MD5 tag under the same name with "_s" added. ReadConfig computes the tag again from the
 * value and the shared salt, so Init must set both store and salt before entries are used.
 */
#include "ball_drop/data/storage.h"

#include "engine/support/md5.h"
#include "platform/preferences.h"

namespace ball_drop {
namespace {

platform::PreferenceStore*& Bound() {
  static platform::PreferenceStore* store = nullptr;
  return store;
}

std::string ValueName(std::string_view type) {
  return "key_" + std::string(type);
}

std::string TagName(std::string_view type) {
  return "key_" + std::string(type) + "_s";
}

}  // namespace

std::string Storage::iemi;

platform::PreferenceStore* Storage::Store() {
  return Bound();
}

void Storage::Init(platform::PreferenceStore& store, const std::string& salt) {
  Bound() = &store;
  // Set before the version check, which already hashes with it; a setting "ab" becomes "abab".
  iemi = salt + salt;
  if (ReadConfig(kVersion, "null") != "1.0") WriteConfig(kVersion, "1.0");
}

std::string Storage::md5(std::string_view input) {
  return engine::Md5Hex(input);
}

std::string Storage::ReadConfig(std::string_view type, std::string_view defaultValue) {
  platform::PreferenceStore* store = Bound();
  if (!store) return std::string(defaultValue);
  std::string value = store->GetString(ValueName(type), defaultValue);
  // An absent tag reads as empty, which no digest equals, so an entry without one gives the
  // default.
  std::string tag = store->GetString(TagName(type), "");
  if (md5(iemi + value + iemi) == tag) return value;
  return std::string(defaultValue);
}

void Storage::WriteConfig(std::string_view type, std::string_view value) {
  platform::PreferenceStore* store = Bound();
  if (!store) return;
  store->SetString(ValueName(type), value);
  store->SetString(TagName(type), md5(iemi + std::string(value) + iemi));
}

void Storage::SaveConfig() {
  if (platform::PreferenceStore* store = Bound()) store->Commit();
}

void Storage::RemoveConfig(std::string_view name) {
  if (platform::PreferenceStore* store = Bound()) store->DeleteKey(name);
}

void Storage::RemoveAllConfig() {
  if (platform::PreferenceStore* store = Bound()) store->DeleteAll();
}

}  // namespace ball_drop
