/*
 * Keeps the player's settings in the preference store and opens a link when its button is clicked.
 * On/off settings pass through Flag and SetFlag as 1 or 0, and the language is stored as its
 * number. Nothing is cached here, so each read asks the store again. Without a store, reads give
 * their defaults and writes are dropped.
 */
#include "ricochet/data/options.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "framework/core/context.h"
#include "framework/tables/text_table.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace Ricochet {
namespace {

bool Flag(const char* key, std::int64_t fallback) {
  platform::PreferenceStore* store = QIB::Sys::Context::Preferences();
  // Anything above 0 counts as on, so a stored negative number reads as off.
  return (store ? store->GetInt(key, fallback) : fallback) > 0;
}

void SetFlag(const char* key, bool value) {
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences()) store->SetInt(key, value ? 1 : 0);
}

// The keys tie a setting to what is already stored: under a changed key the old value is no longer
// found and the fallback applies.
constexpr const char* kLanguage = "Ricochet.options.language";

}  // namespace

// The one flag here that falls back to off: with nothing stored, the terms count as not agreed.
bool Options::TermsAndPrivacyAgreed() {
  return Flag("Ricochet.options.terms", 0);
}
void Options::SetTermsAndPrivacyAgreed(bool value) {
  SetFlag("Ricochet.options.terms", value);
}
bool Options::AudoSignIn() {
  return Flag("Ricochet.options.auto_signin", 1);
}
void Options::SetAudoSignIn(bool value) {
  SetFlag("Ricochet.options.auto_signin", value);
}
bool Options::MusicOn() {
  return Flag("Ricochet.options.bgm", 1);
}
void Options::SetMusicOn(bool value) {
  SetFlag("Ricochet.options.bgm", value);
}
bool Options::SfxOn() {
  return Flag("Ricochet.options.sfx", 1);
}
void Options::SetSfxOn(bool value) {
  SetFlag("Ricochet.options.sfx", value);
}
bool Options::AllowNotification() {
  return Flag("Ricochet.options.notification", 1);
}
void Options::SetAllowNotification(bool value) {
  SetFlag("Ricochet.options.notification", value);
}
bool Options::Vibration() {
  // On until the player says otherwise, as the shared "Vibrate" is: the game's bricks have always buzzed
  // on a fresh install, and its switch must not show off while they do.
  return Flag("Ricochet.options.vibration", 1);
}
void Options::SetVibration(bool value) {
  SetFlag("Ricochet.options.vibration", value);
}

QIB::SystemLanguage Options::Language() {
  platform::PreferenceStore* store = QIB::Sys::Context::Preferences();
  if (!store) return QIB::Table::TextTable::DefaultLanguage();
  // The first read with a store also writes: it pins the default of that moment, so a later change
  // of DefaultLanguage() no longer alters the result. Without a store nothing is pinned.
  if (!store->HasKey(kLanguage)) {
    QIB::SystemLanguage language = QIB::Table::TextTable::DefaultLanguage();
    store->SetInt(kLanguage, static_cast<std::int64_t>(language));
    return language;
  }
  auto device = static_cast<std::int64_t>(QIB::Table::TextTable::DefaultLanguage());
  return QIB::LanguageFromNumber(store->GetInt(kLanguage, device));
}

void Options::SetLanguage(QIB::SystemLanguage language) {
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences())
    store->SetInt(kLanguage, static_cast<std::int64_t>(language));
}

std::string Options::LanguageCode() {
  switch (Language()) {
    case QIB::SystemLanguage::Japanese:
      return "ja";
    case QIB::SystemLanguage::Korean:
      return "ko";
    case QIB::SystemLanguage::ChineseSimplified:
      return "zh-cn";
    case QIB::SystemLanguage::ChineseTraditional:
      return "zh-tw";
    // Languages without a case of their own share the English code, so callers always get one of
    // these five.
    default:
      return "en";
  }
}

void Options::ConnectTextTable() {
  // Hands over a function and not a value, so each call of it looks up the current setting.
  QIB::Table::TextTable::SetLanguageSource([] { return Language(); });
}

void AppLink::OnCreate() {
  // An object without a button gets no listener, and its link then does nothing.
  if (auto* button = GetObject().Get<engine::Button>()) button->onClick.AddListener(*this, [this] { OnClick(); });
}

void AppLink::OnClick() {
  // This build runs on no iPhone, so the other platform's address is the one to open.
  if (m_androidUrl.empty()) return;
  // Without a host the click is ignored, just as with an empty address.
  if (platform::Host* host = GetEngine().GetServices().host) host->OpenUrl(m_androidUrl);
}

}  // namespace Ricochet
