/*
 * Text helpers that the enum templates call in turn: the text is trimmed, tried as a whole number,
 * then compared part by part with the known names, and logged when EnumParse falls back.
 */
#include "framework/tables/enum_parse.h"

#include <cctype>
#include <charconv>

#include "framework/core/log.h"

namespace QIB::Table::detail {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

std::optional<long long> WholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  long long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing text: "12" gives 12, while "12a" gives nothing and is then
  // looked up as a name. A number too large for long long gives nothing either.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

void ReportEnumError(std::string_view text, std::string_view enumName) {
  Log::Error("Requested value '" + std::string(text) + "' was not found in " + std::string(enumName) + ".");
}

}  // namespace QIB::Table::detail
