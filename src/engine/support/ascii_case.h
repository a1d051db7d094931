#pragma once
#include <string>
#include <string_view>

namespace engine {

// The text with its ASCII capitals made small and every other byte kept, whatever the process's locale: names
// of files, modes and categories compare so, and a UTF-8 sequence passes through whole.
inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace engine
