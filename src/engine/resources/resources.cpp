/*
 * Finds, reads and lists files under one root folder, with paths relative to that root going in
 * and coming out.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/engine.h"

namespace engine {

std::string Resources::FullPath(std::string_view path) const {
  return m_root + "/" + std::string(path);
}

bool Resources::Exists(std::string_view path) const {
  std::error_code error;
  // With the error code passed, a failed lookup gives false and does not throw.
  return std::filesystem::is_regular_file(FullPath(path), error);
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
  // Binary mode keeps the bytes as stored, line endings included.
  std::ifstream file(FullPath(path), std::ios::binary);
  if (!file) {
    m_engine.ReportError("missing asset: " + std::string(path));
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> Resources::List(std::string_view folder, bool recursive) const {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::path base(m_root);
  auto add = [&](const std::filesystem::directory_entry& entry) {
    // Relative paths with forward slashes can be passed straight back to ReadText on any platform.
    if (entry.is_regular_file()) paths.push_back(std::filesystem::relative(entry.path(), base).generic_string());
  };
  std::filesystem::path dir = base / std::string(folder);
  // A missing folder gives an empty list and counts no error.
  if (!std::filesystem::is_directory(dir, error)) return paths;
  if (recursive) {
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir, error))
      add(entry);
  } else {
    for (auto& entry : std::filesystem::directory_iterator(dir, error))
      add(entry);
  }
  // Directory iteration has no set order, so sorting is what makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
