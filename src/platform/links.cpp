#include <algorithm>

#include "platform/backend/links.h"

namespace platform {

bool IsOpenableLink(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // Keeps the prefix comparison and the index after it in range.
  if (url.size() <= scheme.size()) return false;
  bool https = std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
  if (!https || url[scheme.size()] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
  });
}

}  // namespace platform
