#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace QIB::Table {

// The names of an enumeration's values, for parsing and for storing them as text. Each enumeration that
// a table parses specialises it with `static constexpr std::array values{std::pair{"Name", E::Name}, ...}`.
template <class E>
struct EnumNames;

namespace detail {
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
std::optional<long long> WholeNumber(std::string_view text);
void ReportEnumError(std::string_view text, std::string_view enumName);
}  // namespace detail

// The value named by text, ignoring case; nothing when it names none. A whole number is the value itself,
// and names separated by commas combine.
template <class TEnum>
std::optional<TEnum> TryEnumParse(std::string_view text) {
  // Only an enumeration has names to parse; anything else is a mistake in the calling code.
  static_assert(std::is_enum_v<TEnum>, "TEnum must be an enum.");
  using U = std::underlying_type_t<TEnum>;
  text = detail::Trim(text);
  if (text.empty()) return std::nullopt;
  if (auto number = detail::WholeNumber(text)) return static_cast<TEnum>(static_cast<U>(*number));
  U combined = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string_view part =
        detail::Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    bool matched = false;
    for (const auto& [name, value] : EnumNames<TEnum>::values) {
      if (detail::EqualsIgnoreCase(name, part)) {
        combined = static_cast<U>(combined | static_cast<U>(value));
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return static_cast<TEnum>(combined);
}

// As TryEnumParse; when the text names nothing, the parser's message is logged at Error level and the
// default is the answer.
template <class TEnum>
TEnum EnumParse(std::string_view text, TEnum fallback) {
  if (auto value = TryEnumParse<TEnum>(text)) return *value;
  detail::ReportEnumError(text, EnumNames<TEnum>::typeName);
  return fallback;
}

// The name of a value, or its number when it has none.
template <class TEnum>
std::string EnumName(TEnum value) {
  static_assert(std::is_enum_v<TEnum>, "TEnum must be an enum.");
  for (const auto& [name, entry] : EnumNames<TEnum>::values)
    if (entry == value) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

}  // namespace QIB::Table
