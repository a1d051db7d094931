#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/quad.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {
namespace {

// A nine-sliced slab drawn at awkward scales must cover its middle with no lighter line between pieces.
TEST(NineSlice, NoSeamBetweenPiecesAtFractionalScales) {
  auto host = platform::MakeHeadlessHost({"", {400, 400}, false});
  Services services;
  services.host = host.get();
  services.assetRoot = std::getenv("PENTACADE_ASSETS");
  Engine engine(services);
  SpriteLibrary& sprites = engine.AddSystem<SpriteLibrary>(engine);
  const Sprite* slab = sprites.Get("common/slab");
  ASSERT_NE(slab, nullptr);
  ASSERT_TRUE(slab->slice.Any());
  for (float scale : {0.75f, 0.7125f, 0.95f, 1.333f}) {
    platform::Renderer& renderer = host->Draw();
    renderer.Clear({0, 0, 0, 255});
    Rect local{-130, -70, 260, 140};
    Affine toPixel{scale, 0, 0, -scale, 200.3f, 200.6f};
    DrawSprite(renderer, sprites, *slab, local, toPixel, Color::White(), true, 1);
    platform::Image image = renderer.ReadPixels();
    // Walk the middle row and column: inside the slab every pixel is lit about alike.
    auto red = [&](int x, int y) { return image.rgba[(static_cast<size_t>(y) * 400 + static_cast<size_t>(x)) * 4]; };
    int left = static_cast<int>(200.3f - 110 * scale), right = static_cast<int>(200.3f + 110 * scale);
    int top = static_cast<int>(200.6f - 40 * scale), bottom = static_cast<int>(200.6f + 40 * scale);
    for (int x = left; x < right; ++x)
      EXPECT_GT(red(x, 200), 150) << "seam at x " << x << ", scale " << scale;
    for (int y = top; y < bottom; ++y)
      EXPECT_GT(red(200, y), 150) << "seam at y " << y << ", scale " << scale;
  }
}

}  // namespace
}  // namespace engine
