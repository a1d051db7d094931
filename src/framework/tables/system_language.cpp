/*
 * Turns a stored number or a locale code into a SystemLanguage and answers Unknown for what it
 * does not recognise.
 */
#include "framework/tables/system_language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace QIB {

SystemLanguage LanguageFromNumber(std::int64_t number) {
  // Unknown serves as the upper bound, so it has to stay the highest value of the enumeration.
  if (number < 0 || number > static_cast<std::int64_t>(SystemLanguage::Unknown)) return SystemLanguage::Unknown;
  return static_cast<SystemLanguage>(number);
}

SystemLanguage LanguageFromCode(std::string_view code) {
  std::string lower;
  for (char c : code)
    lower += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Chinese is settled before the region is cut off, because the region or script decides it:
  // "zh_TW" is traditional, "zh-CN" and plain "zh" are simplified.
  if (lower.rfind("zh", 0) == 0) {
    bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                       lower.find("hant") != std::string::npos || lower.find("mo") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // Without a '-' the whole text is the base.
  std::string base = lower.substr(0, lower.find('-'));
  using L = SystemLanguage;
  // The size has to equal the number of entries: a larger one would leave entries with an empty
  // name, and an empty code would match them instead of giving Unknown.
  static constexpr std::array<std::pair<std::string_view, L>, 41> codes{{
      {"af", L::Afrikaans},  {"ar", L::Arabic},        {"eu", L::Basque},     {"be", L::Belarusian},
      {"bg", L::Bulgarian},  {"ca", L::Catalan},       {"cs", L::Czech},      {"da", L::Danish},
      {"nl", L::Dutch},      {"en", L::English},       {"et", L::Estonian},   {"fo", L::Faroese},
      {"fi", L::Finnish},    {"fr", L::French},        {"de", L::German},     {"el", L::Greek},
      {"he", L::Hebrew},     {"iw", L::Hebrew},        {"hu", L::Hungarian},  {"is", L::Icelandic},
      {"id", L::Indonesian}, {"in", L::Indonesian},    {"it", L::Italian},    {"ja", L::Japanese},
      {"ko", L::Korean},     {"lv", L::Latvian},       {"lt", L::Lithuanian}, {"no", L::Norwegian},
      {"nb", L::Norwegian},  {"pl", L::Polish},        {"pt", L::Portuguese}, {"ro", L::Romanian},
      {"ru", L::Russian},    {"sh", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian},
      {"es", L::Spanish},    {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
      {"uk", L::Ukrainian},
  }};
  if (base == "vi") return L::Vietnamese;
  for (const auto& [name, language] : codes)
    if (name == base) return language;
  return L::Unknown;
}

}  // namespace QIB
