#include "hub_services/look/screen.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "hub_services/look/layout.h"

namespace hub_services::look {
namespace {

constexpr float kTile = 512;

}  // namespace

engine::Object& ScreenCanvas(engine::Scene& scene, const ScreenSpec& spec) {
  engine::Object& root = scene.CreateObject(spec.name);
  root.SetTag(spec.tag);
  root.MakeRect();
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetSortingOrder(spec.sortingOrder);
  if (spec.backdrop) Backdrop(root);
  return root;
}

engine::Object& Backdrop(engine::Object& parent) {
  // The camera clears to the night colour already, so only the stars are drawn: a full-screen fill a frame
  // costs more than everything else on the home screen.
  engine::Object& ground = Node(parent, "Backdrop", Fill());
  ground.Add<engine::RectMask>();
  // Tiles of the star field from the top down, enough for the tallest screen.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      engine::Object& tile = Node(ground, "Stars",
                                  {.anchor = {0, 1},
                                   .pivot = {0, 1},
                                   .position = {static_cast<float>(column) * kTile, -static_cast<float>(row) * kTile},
                                   .size = {kTile, kTile}});
      auto& image = tile.Add<engine::Image>();
      image.SetSprite("common/night_tile");
      image.SetRaycastTarget(false);
    }
  }
  return ground;
}

}  // namespace hub_services::look
