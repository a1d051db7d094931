/*
 * Formats numbers and fills text patterns without consulting the locale for grouping. FormatList
 * finds the placeholders and hands each value to FormatValue, which chooses between the letter
 * forms in Standard and the digit pictures in Custom. Both work on the digits of the magnitude
 * alone, round first, then pad and group, and let Signed put the minus on last. A format that does
 * not fit travels back as an empty optional, and FormatList then leaves the placeholder as it was
 * written.
 */
#include "engine/support/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/support/number_text.h"

namespace engine {
namespace {

// Adds one unit in the last place of a decimal text of digits and at most one point.
void IncrementLastDigit(std::string& digits) {
  // Carries leftwards past the point: "1.29" becomes "1.30", and "9.99" runs out of digits and
  // becomes "10.00".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |value| with exactly decimals digits after the point, halves rounded away from zero.
std::string Fixed(double magnitude, int decimals) {
  // Room for the longest finite double, 309 digits before the point, with the 1100 decimals
  // printed below.
  char buffer[1600];
  // printf sends exact ties to the even digit, so 0.125 at two decimals prints "0.12". One digit
  // more shows whether a tie is possible at all: only when that digit is 5.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 1, magnitude);
  std::string longer = buffer;
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  std::string rounded = buffer;
  if (longer.back() != '5') return rounded;
  // A tie only when the exact binary value ends right there; glibc prints exact digits at any precision.
  std::snprintf(buffer, sizeof buffer, "%.*f", 1100, magnitude);
  std::string_view exact = buffer;
  // The first digit after that 5. For 0.125 only zeros follow, so it is a tie and "0.12" is raised
  // to "0.13". 2.675 is stored slightly below its text, so other digits follow and printf's "2.67"
  // stands.
  size_t tail = exact.find('.') + static_cast<size_t>(decimals) + 2;
  if (exact.find_first_not_of('0', tail) != std::string_view::npos) return rounded;
  longer.pop_back();
  if (longer.back() == '.') longer.pop_back();
  IncrementLastDigit(longer);
  return longer;
}

// Takes digits without a sign, since a minus would be counted as a digit: "-123456" would become
// "-,123,456". Only the part before the point is grouped, so "1234567.89" gives "1,234,567.89".
void GroupThousands(std::string& digits) {
  size_t end = std::min(digits.find('.'), digits.size());
  std::string grouped;
  grouped.reserve(digits.size() + end / 3);
  for (size_t i = 0; i < end; ++i) {
    if (i > 0 && (end - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  grouped += std::string_view(digits).substr(end);
  digits = std::move(grouped);
}

// Appends rather than inserts: g++ 12 warns wrongly about overlapping copies in string inserts at -O3.
std::string PadLeft(const std::string& digits, size_t width) {
  std::string out;
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
  return out;
}

std::string Signed(bool negative, std::string digits) {
  // Judged on the finished digits, not the value: -0.004 at two decimals is "0.00" by now.
  bool zero = digits.find_first_not_of("0.,") == std::string::npos;
  if (!negative || zero) return digits;
  std::string out = "-";
  out += digits;
  return out;  // No "-0": a rounded-away sign only confuses.
}

double Real(const FormatArg& value) {
  return value.kind() == FormatArg::Kind::Integer ? static_cast<double>(value.integer()) : value.real();
}

std::string PlainText(const FormatArg& value) {
  switch (value.kind()) {
    case FormatArg::Kind::Integer:
      return std::to_string(value.integer());
    case FormatArg::Kind::Float:
      // The value was widened from a float, so narrowing it back loses nothing, and the text is
      // made for 32-bit precision.
      return FloatText(static_cast<float>(value.real()));
    case FormatArg::Kind::Double:
      return DoubleText(value.real());
    case FormatArg::Kind::Text:
      break;
  }
  return std::string(value.text());
}

// Whole numbers keep every digit, which a double would not above 2^53.
std::string IntegerDigits(std::int64_t value) {
  // The sign is cut from the text rather than the value negated, as the lowest 64-bit number has
  // no positive counterpart.
  std::string digits = std::to_string(value);
  return value < 0 ? digits.substr(1) : digits;
}

std::optional<std::string> Standard(const FormatArg& value, char letter, std::optional<int> precision) {
  bool integer = value.kind() == FormatArg::Kind::Integer;
  double real = Real(value);
  // Infinity and NaN have no digits to lay out, so they take their plain text whatever the letter.
  if (!std::isfinite(real)) return PlainText(value);
  bool negative = integer ? value.integer() < 0 : std::signbit(real);
  switch (letter) {
    case 'D': {
      if (!integer) return std::nullopt;
      // The minus does not count towards the width: D3 of -7 gives "-007".
      return Signed(negative, PadLeft(IntegerDigits(value.integer()), static_cast<size_t>(precision.value_or(0))));
    }
    case 'F':
    case 'N': {
      int decimals = precision.value_or(2);
      std::string digits = integer ? IntegerDigits(value.integer()) : Fixed(std::fabs(real), decimals);
      // An integer has no fraction to round, so the zeros are added as text and no digit passes
      // through a double: N2 of 1234 gives "1,234.00".
      if (integer && decimals > 0) digits.append(".").append(static_cast<size_t>(decimals), '0');
      if (letter == 'N') GroupThousands(digits);
      return Signed(negative, digits);
    }
    case 'P': {
      std::string digits = Fixed(std::fabs(real) * 100.0, precision.value_or(2));
      GroupThousands(digits);
      return Signed(negative, digits) + "%";
    }
    default:
      return std::nullopt;
  }
}

// Custom forms: '0' a digit always shown, '#' a digit shown when it counts, ',' grouping, '.' the point.
std::optional<std::string> Custom(const FormatArg& value, std::string_view spec) {
  if (spec.find_first_not_of("0#,.") != std::string_view::npos) return std::nullopt;
  size_t point = spec.find('.');
  std::string_view whole = spec.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
  if (fraction.find_first_of(",.") != std::string_view::npos) return std::nullopt;
  auto minWhole = static_cast<size_t>(std::count(whole.begin(), whole.end(), '0'));
  // Zeros before the first '#' are compulsory decimals; whatever follows it may be dropped. "0#"
  // requires one and allows two.
  auto minFraction =
      static_cast<size_t>(fraction.find('#') == std::string_view::npos ? fraction.size() : fraction.find('#'));
  int maxFraction = static_cast<int>(fraction.size());
  double real = Real(value);
  if (!std::isfinite(real)) return PlainText(value);
  bool integer = value.kind() == FormatArg::Kind::Integer;
  bool negative = integer ? value.integer() < 0 : std::signbit(real);
  std::string digits = integer ? IntegerDigits(value.integer()) : Fixed(std::fabs(real), maxFraction);
  size_t dot = digits.find('.');
  std::string head = digits.substr(0, dot);
  std::string tail = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
  // Fixed filled all the allowed decimals, so the optional zeros go here: 1234.5 under "#,##0.##"
  // is "1234.50" first, then "1,234.5".
  while (tail.size() > minFraction && tail.back() == '0')
    tail.pop_back();
  // Without a '0' before the point a lone zero is not shown: 0.5 under "#.##" gives ".5", and 0
  // gives an empty text.
  if (head == "0" && minWhole == 0) head.clear();
  // Padding comes before grouping, so the added zeros are grouped too: 5 under "0,000" gives
  // "0,005".
  head = PadLeft(head, minWhole);
  if (whole.find(',') != std::string_view::npos) GroupThousands(head);
  return Signed(negative, tail.empty() ? head : head + "." + tail);
}

struct Placeholder {
  size_t index;
  std::string_view spec;
  bool hasSpec;
};

// Reads "index[:spec]" from the inside of a placeholder.
std::optional<Placeholder> ParsePlaceholder(std::string_view inside) {
  size_t colon = inside.find(':');
  std::string_view number = inside.substr(0, colon);
  size_t index = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
  // The number must fill the whole part before the colon, so "{}", "{ 0}", "{-1}" and an index too
  // large for size_t are all refused.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (colon == std::string_view::npos) return Placeholder{index, {}, false};
  return Placeholder{index, inside.substr(colon + 1), true};
}

}  // namespace

std::optional<std::string> FormatValue(const FormatArg& value, std::string_view spec) {
  if (value.kind() == FormatArg::Kind::Text || spec.empty()) return PlainText(value);
  // Letters work in either case. The cast matters because toupper and isalpha are undefined for
  // negative char values.
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  if (std::isalpha(static_cast<unsigned char>(spec[0]))) {
    std::string_view rest = spec.substr(1);
    if (rest.empty()) return Standard(value, letter, std::nullopt);
    int precision = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    if (error != std::errc() || end != rest.data() + rest.size() || precision > 99) return std::nullopt;
    return Standard(value, letter, precision);
  }
  return Custom(value, spec);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces are tested first; otherwise "{{0}}" would be taken for a placeholder.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    // Stops at a brace of either kind. If another '{' comes first, this one is plain text and the
    // later one gets its own chance: "{ {0}" keeps "{ " and fills the rest.
    size_t close = c == '{' ? pattern.find_first_of("{}", i + 1) : std::string_view::npos;
    if (close == std::string_view::npos || pattern[close] != '}') {
      out += c;
      ++i;
      continue;
    }
    auto placeholder = ParsePlaceholder(pattern.substr(i + 1, close - i - 1));
    std::optional<std::string> filled;
    if (placeholder && placeholder->index < args.size()) {
      filled = placeholder->hasSpec ? FormatValue(args[placeholder->index], placeholder->spec)
                                    : PlainText(args[placeholder->index]);
    }
    // The filled text goes straight to the output and is not scanned again, so braces inside an
    // argument stay as they are.
    out += filled ? *filled : std::string(pattern.substr(i, close - i + 1));
    i = close + 1;
  }
  return out;
}

}  // namespace engine
