#pragma once
#include <string_view>
#include <vector>

namespace engine {

// The pieces of text between separators, empty ones included: n separators make n + 1 pieces, so a field
// left blank keeps its place. The pieces view the text, which must outlive them.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace engine
