#pragma once
#include <map>
#include <string>
#include <string_view>

#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace ball_shooter {

// The scene's object templates, loaded by name ("Brick", "Row", "BallPlus1"...), as the builder set them.
class Prefabs : public engine::Component, public SingleInstance<Prefabs> {
 public:
  void Add(engine::Template recipe);
  // The template of that name; an unknown name is an error the engine catches at the caller.
  const engine::Template& Get(std::string_view name) const;
  // Makes an instance of the named template under parent (or at the root).
  engine::Object& Instantiate(std::string_view name, engine::Object* parent = nullptr) const;

  void OnCreate() override { Register(*this); }

 private:
  std::map<std::string, engine::Template, std::less<>> m_templates;
};

}  // namespace ball_shooter
