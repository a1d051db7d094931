#pragma once
#include <string>

namespace platform {

// Renames a damaged database, with its log files, to a free name beside it; never deletes. Gives the
// new name of the main file, or empty text when it could not be moved.
std::string SetPreferenceFileAside(const std::string& path);

}  // namespace platform
