/*
 * Works out an SVG document's pixel size by searching its text, with no XML parser. ParseSvgSize
 * has the root tag cut out, looks up three attributes in it and turns their text into numbers. The
 * pieces are views into the caller's document, so nothing is copied and they hold only while that
 * text lives. An empty optional means absent or unreadable, which lets each side choose its own
 * fallback.
 */
#include "platform/svg_size.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/text.h"

namespace platform {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The start tag of the root element, without its '<svg' and '>'; empty when there is none.
std::string_view RootTag(std::string_view document) {
  size_t at = 0;
  while ((at = document.find("<svg", at)) != std::string_view::npos) {
    size_t after = at + 4;
    // The character after "<svg" must end the element's name; a longer name such as "<svgfoo" is
    // passed over and the search goes on behind it.
    if (after < document.size() && (IsSpace(document[after]) || document[after] == '>' || document[after] == '/')) {
      size_t close = document.find('>', after);
      if (close == std::string_view::npos) return {};
      return document.substr(after, close - after);
    }
    at = after;
  }
  return {};
}

// The value of an attribute of a start tag, quoted with ' or ".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Only a match that follows whitespace counts, so a search for "width" does not stop at the
    // tail of "stroke-width".
    bool startsName = at > 0 && IsSpace(tag[at - 1]);
    size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i]))
      ++i;
    if (startsName && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && IsSpace(tag[i]))
        ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
      }
      return std::nullopt;
    }
    at += name.size();
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

// A length in pixels; none for percentages, font-relative units or anything unreadable.
std::optional<float> Length(std::string_view text) {
  text = Trim(text);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan" as floats, hence the separate finite check.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  std::string_view unit = Trim(text.substr(static_cast<size_t>(end - text.data())));
  struct Unit {
    std::string_view name;
    float pixels;
  };
  // Whatever follows the number must match a name here exactly: "72pt" gives 72 * 96 / 72 = 96
  // pixels, while "50%" leaves "%" and yields no length.
  static constexpr Unit kUnits[] = {
      {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
  for (const Unit& known : kUnits) {
    if (unit == known.name) return value * known.pixels;
  }
  return std::nullopt;
}

// The width and height of "min-x min-y width height", separated by spaces or commas.
std::optional<Vec2> ViewBox(std::string_view text) {
  float numbers[4] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (float& number : numbers) {
    while (at < end && (IsSpace(*at) || *at == ','))
      ++at;
    auto [next, error] = std::from_chars(at, end, number);
    // Fewer than four numbers end up here too, since from_chars reports an error on an empty
    // range.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    at = next;
  }
  return Vec2{numbers[2], numbers[3]};
}

}  // namespace

Vec2 ParseSvgSize(std::string_view document) {
  std::string_view tag = RootTag(document);
  if (tag.empty()) return {};
  std::optional<Vec2> box;
  if (auto text = Attribute(tag, "viewBox")) box = ViewBox(*text);
  std::optional<float> width;
  std::optional<float> height;
  if (auto text = Attribute(tag, "width")) width = Length(*text);
  if (auto text = Attribute(tag, "height")) height = Length(*text);
  Vec2 size{width.value_or(box ? box->x : 0), height.value_or(box ? box->y : 0)};
  // With one side given and a viewBox, the other side keeps the box's proportions.
  if (box && box->x > 0 && box->y > 0) {
    // A width of 100 with a 200 by 50 box gives a height of 100 * 50 / 200 = 25. The check above
    // keeps the divisor from being zero.
    if (width && !height) size.y = *width * box->y / box->x;
    if (height && !width) size.x = *height * box->x / box->y;
  }
  // One side that is zero or negative discards both.
  if (!(size.x > 0) || !(size.y > 0)) return {};
  return size;
}

Vec2 SvgSize(std::string_view document) {
  return ParseSvgSize(document);
}

}  // namespace platform
