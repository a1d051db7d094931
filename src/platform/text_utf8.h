#pragma once
#include <string>
#include <string_view>

namespace platform {

// Code points of UTF-8 text; a malformed or overlong sequence becomes U+FFFD, one for each bad byte.
std::u32string DecodeUtf8(std::string_view utf8);
// UTF-8 bytes of code points; a surrogate or a value above U+10FFFF becomes U+FFFD.
void AppendUtf8(std::u32string_view text, std::string& out);

}  // namespace platform
