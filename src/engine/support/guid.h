#pragma once
#include <string>

#include "engine/support/random.h"

namespace engine {

// A random (version 4) GUID from the source, as 32 lower-case hexadecimal digits in the hyphenated
// 8-4-4-4-12 form: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuidText(Random& random);

// A 32-bit hash of a GUID text, for code that seeds from one; the same text always gives the same hash.
std::int32_t GuidHash(const std::string& guid);

}  // namespace engine
