/*
 * Converts numbers to and from text with std::from_chars and std::to_chars, which ignore the
 * locale. The public functions only pick the type for two shared templates.
 */
#include "engine/support/number_text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character it can't use: "12x" reads as 12 with last
  // before the 'x', so last must be compared with end.
  if (error != std::errc() || last != end || text.empty()) return std::nullopt;
  // from_chars accepts "inf" and "nan" for floating-point types, so they are refused here.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <typename T>
std::string ShortestText(T value) {
  char buffer[64];
  auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, last) : std::string();
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  return ParseWhole<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseWhole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseWhole<double>(text);
}

std::string FloatText(float value) {
  return ShortestText(value);
}
std::string DoubleText(double value) {
  return ShortestText(value);
}

}  // namespace engine
