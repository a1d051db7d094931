#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Engine;

// A loaded scene: its root objects. The engine keeps one active scene and one that holds the objects kept
// across loads.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_name; }
  int BuildIndex() const { return m_buildIndex; }
  Engine& GetEngine() const { return m_engine; }

  // A new root object, shown; its hooks run once the current builder or callback has finished.
  Object& CreateObject(std::string name);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return m_roots; }

  // Runs every disable hook, then every destroy hook, then frees everything.
  void Unload();

  // Engine internals.
  std::unique_ptr<Object> ReleaseRoot(Object& object);
  void AdoptRoot(std::unique_ptr<Object> object, int index = -1);
  int RootIndex(const Object& object) const;

 private:
  Engine& m_engine;
  std::string m_name;
  int m_buildIndex;
  std::vector<std::unique_ptr<Object>> m_roots;
};

// Builds a scene's objects from plain values; hooks run only once it has returned.
using SceneBuilder = std::function<void(Scene&)>;

// A recipe for objects made at run time: an instance is named Name + "(Clone)".
struct Template {
  std::string name;
  std::function<void(Object&)> build;
};

}  // namespace engine
