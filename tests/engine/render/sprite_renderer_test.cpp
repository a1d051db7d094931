#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {
namespace {

// A sliced slab laid out in units a hundredth of the world's, under a parent scaled down to the world, keeps
// its rounded corners at their picture size when told that one picture unit is one of its own units; at the
// world's default its corners shrink to nothing and it draws square.
TEST(SpriteRenderer, ASlicedPictureKeepsItsCornersInItsObjectsOwnUnits) {
  constexpr platform::SizeI kWindow{400, 400};
  auto host = platform::MakeHeadlessHost({"", kWindow, false});
  Services services;
  services.host = host.get();
  services.assetRoot = std::getenv("PENTACADE_ASSETS");
  Engine engine(services);
  SpriteLibrary& sprites = engine.AddSystem<SpriteLibrary>(engine);
  Object& parent = engine.CreateObject("Field");
  parent.GetTransform().SetLocalScale(0.01f);
  Object& slab = parent.CreateChild("Slab");
  SpriteRenderer& picture = AddPicture(slab, "common/slab", {260, 140}, 0, true);
  ASSERT_NE(picture.GetSprite(), nullptr);
  Camera& camera = engine.CreateObject("Camera").Add<Camera>();
  // 100 pixels a world unit, so one pixel a unit of the field; the slab from (70, 130) to (330, 270).
  const WorldView view{host->Draw(), engine.GetViewport(), sprites, camera, Affine{100, 0, 0, -100, 200, 200}, 100, {}};
  const auto red = [&](int x, int y) {
    const platform::Image image = host->Draw().ReadPixels();
    return image.rgba[(static_cast<size_t>(y) * kWindow.w + static_cast<size_t>(x)) * 4];
  };
  for (float units : {1.0f, 0.01f}) {
    picture.SetUnitsPerPicture(units);
    host->Draw().Clear({0, 0, 0, 255});
    picture.Draw(view);
    EXPECT_GT(red(200, 200), 150) << "the middle, at " << units;
    EXPECT_GT(red(72, 200), 150) << "the left edge's middle, at " << units;
    if (units == 1)
      EXPECT_LT(red(71, 131), 50) << "a rounded corner leaves its outermost pixel bare";
    else
      EXPECT_GT(red(71, 131), 150) << "corners too small to see: a square";
  }
}

}  // namespace
}  // namespace engine
