#include "platform/language.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::string Lower(const std::string& text) {
  std::string lower;
  for (char c : text)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The alphabetic pieces of a locale before its encoding or modifier: "zh_Hant_TW.UTF-8" gives zh, hant, tw.
std::vector<std::string> Pieces(const std::string& locale) {
  std::vector<std::string> pieces(1);
  for (char c : locale) {
    if (c == '.' || c == '@' || c == ':') break;
    if (c == '_' || c == '-') {
      pieces.emplace_back();
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    pieces.back() += c;
  }
  return pieces;
}

// Chinese is the one language whose code alone does not say how it is written: Taiwan, Hong Kong and Macau
// read the Traditional script, everyone else the Simplified one.
std::string ChineseScript(const std::vector<std::string>& pieces) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    std::string piece = Lower(pieces[i]);
    if (piece == "hant" || piece == "tw" || piece == "hk" || piece == "mo") return "zh-Hant";
  }
  return pieces.size() > 1 && !pieces[1].empty() ? "zh-Hans" : "zh";
}

}  // namespace

std::string LanguageOfLocale(const std::string& locale) {
  std::vector<std::string> pieces = Pieces(locale);
  std::string code = Lower(pieces.front());
  if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
  if (code == "zh") return ChineseScript(pieces);
  return code;
}

std::string SystemLanguage() {
  // LANGUAGE may list several, separated by colons; the first is the user's choice.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return LanguageOfLocale(value);
  }
  return "en";
}

}  // namespace platform
