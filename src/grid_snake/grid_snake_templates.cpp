#include "grid_snake/grid_snake_templates.h"

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "grid_snake/snake_die.h"

namespace grid_snake {
namespace {

engine::SpriteRenderer& Picture(engine::Object& object, const char* path, float size, int order) {
  auto& renderer = object.Add<engine::SpriteRenderer>();
  if (auto* sprites = object.GetEngine().GetSystem<engine::SpriteLibrary>()) renderer.SetSprite(sprites->Get(path));
  renderer.SetSize({size, size});
  renderer.SetSortingOrder(order);
  return renderer;
}

}  // namespace

const engine::Template& SegmentTemplate() {
  static const engine::Template recipe{
      "Segment", [](engine::Object& segment) {
        segment.SetTag("Player");
        Picture(segment, "grid_snake/body", 0.22f, 20).SetColor(engine::Color::Black());
        segment.Add<SnakeDie>();
      }};
  return recipe;
}

const engine::Template& FruitTemplate() {
  static const engine::Template recipe{"Fruit", [](engine::Object& fruit) {
                                         fruit.SetTag("Fruit");
                                         Picture(fruit, "grid_snake/fruit", 0.25f, 15);
                                       }};
  return recipe;
}

}  // namespace grid_snake
