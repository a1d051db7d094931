#pragma once
#include <string>

namespace platform {

// The user's language as a lower-case ISO 639-1 code ("en", "pt"), from the locale settings; "en" when none
// is set or the locale is "C" or "POSIX". Chinese also names its script when the locale tells it: "zh-Hant"
// for a Traditional one (zh_TW, zh_HK, zh_MO, zh-Hant), "zh-Hans" for any other region, "zh" for none.
std::string SystemLanguage();

// The same reading of one locale value such as "pt_BR.UTF-8"; for tests.
std::string LanguageOfLocale(const std::string& locale);

}  // namespace platform
