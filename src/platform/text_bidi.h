#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The bidi embedding level of each character of one paragraph (even: left to right, odd: right to
// left); the paragraph's direction comes from its first strong character, else left to right.
std::vector<std::uint8_t> BidiLevels(std::u32string_view paragraph);

// Visual order, left to right, of items that each carry one level: the indices of levels, reordered
// by reversing every stretch at or above each odd level, from the highest down.
std::vector<size_t> VisualOrder(const std::vector<std::uint8_t>& levels);

}  // namespace platform
