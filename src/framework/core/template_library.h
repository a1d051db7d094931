#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace QIB {

// Object templates by resource path ("UI/Pause", "Ships/Falcon", "Cell/Brick"): the builders of a game
// register them, and the framework loads them by path as it would load a file. Main thread only.
class TemplateLibrary {
 public:
  TemplateLibrary() = delete;
  // Registers (or replaces) the template at a path.
  static void Register(std::string path, engine::Template recipe);
  static void Unregister(std::string_view path);
  // The template at a path, or null.
  static const engine::Template* Find(std::string_view path);
  // Every template whose path lies in the folder ("Cell" holds "Cell/Brick"), with the name after the
  // folder, in path order.
  static std::vector<std::pair<std::string, const engine::Template*>> FindAll(std::string_view folder);
  static void Clear();
};

}  // namespace QIB
