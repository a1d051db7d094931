#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict reads of numbers written as text: the whole text, an optional '-', digits (and for decimals a
// point and an exponent), in range, finite. No spaces, no locale. Nothing when the text is not such.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The one stored form of a decimal, whatever the locale: the shortest ASCII text that reads back as the
// same value ("37.5", "0.1", "1e+20", "-0"); "nan", "inf" and "-inf" for those, which the parsers refuse.
std::string FloatText(float value);
std::string DoubleText(double value);

}  // namespace engine
