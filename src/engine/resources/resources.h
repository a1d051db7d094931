#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Reads the game's files by path under the asset folder ("ricochet/levels/stage/level_0000001.txt").
// A missing file is an error the engine counts, unless the caller only asks whether it exists.
class Resources {
 public:
  Resources(Engine& engine, std::string root) : m_engine(engine), m_root(std::move(root)) {}
  const std::string& Root() const { return m_root; }
  std::string FullPath(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // The file's bytes; nothing (and a counted error) when it is missing.
  std::optional<std::string> ReadText(std::string_view path) const;
  // The files of a folder, as paths relative to the asset folder, sorted; recursive when asked.
  std::vector<std::string> List(std::string_view folder, bool recursive = false) const;

 private:
  Engine& m_engine;
  std::string m_root;
};

}  // namespace engine
