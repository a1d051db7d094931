/*
 * Vets sprite text with string searches and regular expressions rather than an XML parser. The
 * text is cut into start tags in document order, and a tag's attributes stay raw until one is
 * asked for by name. The header comes from the first svg tag; the problem list is built from that
 * header and a second walk over the tags, so a sprite without a usable header still has its
 * elements checked.
 */
#include "svg_check.h"

#include <cstdlib>
#include <regex>
#include <sstream>

namespace art {
namespace {

// The attributes are the raw text after the name, starting with the blank or slash that ended it,
// and empty when the tag is a name alone.
struct Tag {
  std::string name;
  std::string attributes;
};

// Splits the text into start tags, skipping comments, declarations and end tags.
std::vector<Tag> StartTags(const std::string& svg) {
  std::vector<Tag> tags;
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    if (svg.compare(at, 4, "<!--") == 0) {
      const std::size_t end = svg.find("-->", at);
      // Jumping past the whole comment keeps tags written inside it out of the list; a comment
      // that is never closed ends the scan.
      at = end == std::string::npos ? svg.size() : end + 3;
      continue;
    }
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) break;
    const std::string body = svg.substr(at + 1, end - at - 1);
    at = end + 1;
    if (body.empty() || body[0] == '/' || body[0] == '?' || body[0] == '!') continue;
    const std::size_t nameEnd = body.find_first_of(" \t\r\n/");
    tags.push_back({body.substr(0, nameEnd), nameEnd == std::string::npos ? "" : body.substr(nameEnd)});
  }
  return tags;
}

std::optional<std::string> Attribute(const std::string& attributes, const std::string& name) {
  // The name must follow a blank or the start, so asking for href does not find xlink:href. It
  // goes into the pattern unescaped, so it must hold no character that is special in a regex.
  const std::regex pattern("(^|\\s)" + name + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch match;
  if (!std::regex_search(attributes, match, pattern)) return std::nullopt;
  return match[2].str();
}

// Reads exactly `count` numbers separated by spaces or commas.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(spaced);
  std::vector<float> values;
  float value = 0;
  while (in >> value)
    values.push_back(value);
  // The text must run out as well as give the right count: "0,0,96,96" yields four values, while
  // "0 0 96 96 wide" stops at the word and is refused.
  if (!in.eof() || values.size() != count) return std::nullopt;
  return values;
}

void CheckGradient(const Tag& tag, std::vector<std::string>& problems) {
  if (Attribute(tag.attributes, "xlink:href") || Attribute(tag.attributes, "href")) {
    problems.push_back(tag.name + " links another gradient; write its stops out");
  }
  const auto units = Attribute(tag.attributes, "gradientUnits");
  // An absent gradientUnits compares unequal here, so it is checked as bounding-box units, which
  // is SVG's default.
  if (units == "userSpaceOnUse") return;
  // In bounding-box units the rasteriser reads a bare number as user units, not as a fraction.
  for (const char* coordinate : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    const auto value = Attribute(tag.attributes, coordinate);
    if (value && !value->empty() && value->back() != '%') {
      problems.push_back(tag.name + " " + coordinate + "=\"" + *value + "\" needs a percentage or userSpaceOnUse");
    }
  }
}

}  // namespace

std::optional<SvgHeader> ReadHeader(const std::string& svg) {
  for (const Tag& tag : StartTags(svg)) {
    if (tag.name != "svg") continue;
    const auto box = Attribute(tag.attributes, "viewBox");
    const auto numbers = box ? Numbers(*box, 4) : std::nullopt;
    // The first svg tag decides: if its box is bad the result is empty and no later tag is tried.
    if (!numbers || (*numbers)[2] <= 0 || (*numbers)[3] <= 0) return std::nullopt;
    SvgHeader header;
    header.viewBox = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    if (const auto slice = Attribute(tag.attributes, "data-slice")) {
      if (const auto insets = Numbers(*slice, 4)) {
        header.slice = Slice{(*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]};
      } else {
        header.slice = Slice{-1, -1, -1, -1};  // unreadable: FindProblems reports it
      }
    }
    header.tint = Attribute(tag.attributes, "data-tint").value_or("");
    return header;
  }
  return std::nullopt;
}

std::vector<std::string> FindProblems(const std::string& svg) {
  std::vector<std::string> problems;
  const auto header = ReadHeader(svg);
  if (!header) {
    problems.emplace_back("no <svg> root with a positive viewBox");
  } else if (header->slice) {
    const Slice& s = *header->slice;
    const bool negative = s.left < 0 || s.top < 0 || s.right < 0 || s.bottom < 0;
    // Insets that just meet are refused too: 50 + 50 on a box 100 wide leaves nothing to stretch.
    // The -1 insets of an unreadable slice are caught as negative.
    if (negative || s.left + s.right >= header->viewBox.width || s.top + s.bottom >= header->viewBox.height) {
      problems.emplace_back("data-slice needs four insets that leave a middle to stretch");
    }
  }
  if (header && !header->tint.empty() && !std::regex_match(header->tint, std::regex("#[0-9A-Fa-f]{6}"))) {
    problems.emplace_back("data-tint needs #RRGGBB");
  }
  for (const Tag& tag : StartTags(svg)) {
    static const std::vector<std::string> ignored = {"filter", "clipPath", "mask", "use", "text", "image", "pattern"};
    for (const std::string& name : ignored) {
      if (tag.name == name) problems.push_back("<" + name + "> is ignored by the rasteriser");
    }
    for (const char* attribute : {"filter", "clip-path", "mask"}) {
      if (Attribute(tag.attributes, attribute)) {
        problems.push_back(std::string(attribute) + "= on <" + tag.name + "> is ignored by the rasteriser");
      }
    }
    if (tag.name == "linearGradient" || tag.name == "radialGradient") CheckGradient(tag, problems);
  }
  return problems;
}

}  // namespace art
