#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "framework/tables/system_language.h"

namespace Ricochet {

// Typed accessors over the Ricochet game's own preference entries; each read goes to the store and each
// write stores at once. Reads give the defaults while no engine is bound.
class Options {
 public:
  Options() = delete;
  static bool TermsAndPrivacyAgreed();
  static void SetTermsAndPrivacyAgreed(bool value);
  static bool AudoSignIn();
  static void SetAudoSignIn(bool value);
  static bool MusicOn();
  static void SetMusicOn(bool value);
  static bool SfxOn();
  static void SetSfxOn(bool value);
  static bool AllowNotification();
  static void SetAllowNotification(bool value);
  static bool Vibration();
  static void SetVibration(bool value);
  // The text language; on first use the text table's default is stored. A stored number outside 0..42
  // reads as Unknown (42).
  static QIB::SystemLanguage Language();
  static void SetLanguage(QIB::SystemLanguage language);
  // "ja", "ko", "zh-cn", "zh-tw", else "en".
  static std::string LanguageCode();
  // Makes the text table read its language from here.
  static void ConnectTextTable();
};

// A button that opens a link: the first address on the iPhone platform, the second on any other.
class AppLink : public engine::Component {
 public:
  std::string m_iosUrl, m_androidUrl;
  // Opens the link of this platform; an empty one does nothing. Bound to the button's click.
  void OnClick();

  void OnCreate() override;
};

}  // namespace Ricochet
