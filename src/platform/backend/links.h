#pragma once
#include <string_view>

namespace platform {

// True for an address that may go to the browser: https, a host, and no spaces or control characters that a
// launcher could split or misread.
bool IsOpenableLink(std::string_view url);

}  // namespace platform
