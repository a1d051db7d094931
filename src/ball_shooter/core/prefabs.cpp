/*
 * Keeps engine templates in a map keyed by their own name and instantiates them through the engine
 * on request.
 */
#include "ball_shooter/core/prefabs.h"

#include <stdexcept>

#include "engine/scene/engine.h"

namespace ball_shooter {

void Prefabs::Add(engine::Template recipe) {
  // The name is copied out first because recipe itself is moved into the map; adding a known name
  // replaces its template.
  std::string name = recipe.name;
  m_templates.insert_or_assign(std::move(name), std::move(recipe));
}

const engine::Template& Prefabs::Get(std::string_view name) const {
  auto found = m_templates.find(name);
  if (found == m_templates.end()) throw std::runtime_error("no template named " + std::string(name));
  return found->second;
}

engine::Object& Prefabs::Instantiate(std::string_view name, engine::Object* parent) const {
  return GetEngine().Instantiate(Get(name), parent);
}

}  // namespace ball_shooter
