#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One value for Format: a whole number, a 32-bit or 64-bit decimal, or a text (kept by view, so it
// must outlive the call, as a temporary argument does).
class FormatArg {
 public:
  enum class Kind { Integer, Float, Double, Text };

  template <typename T>
  requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)FormatArg(T value)
      : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  FormatArg(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
  FormatArg(float value) : kind_(Kind::Float), real_(static_cast<double>(value)) {}
  FormatArg(double value) : kind_(Kind::Double), real_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  Kind kind() const { return kind_; }
  std::int64_t integer() const { return integer_; }
  double real() const { return real_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string_view text_;
};

// The value in a number format, the same in every locale ("," groups thousands, "." marks decimals):
//   N2 grouped with 2 decimals, F1 fixed with 1 decimal, D3 a whole number of at least 3 digits, P1 a
//   percentage with 1 decimal ("12.5%"); and custom forms of '0', '#', ',' and '.' ("0000000", "00",
//   "0.0", "0.", "#,##0.##"). Halves round away from zero. No spec gives the plain or shortest text.
// Nothing when the format is not one of these or does not suit the value (D of a decimal); a text ignores it.
std::optional<std::string> FormatValue(const FormatArg& value, std::string_view spec);

// Fills "{0}", "{1:N0}"... in pattern from args; "{{" and "}}" are braces. A placeholder that is bad
// (no such argument, unknown spec, unclosed) stays as written. Never throws.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

}  // namespace engine
