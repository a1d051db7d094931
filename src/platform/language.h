#pragma once
#include <string>

namespace platform {

// The user's language as a lower-case ISO 639-1 code ("en", "pt", "zh"), from the locale settings;
// "en" when none is set or the locale is "C" or "POSIX".
std::string SystemLanguage();

// The same reading of one locale value such as "pt_BR.UTF-8"; for tests.
std::string LanguageOfLocale(const std::string& locale);

}  // namespace platform
