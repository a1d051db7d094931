#include "engine/render/side_bands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {
namespace {

// How many colours the pixels of columns [from, to) of the picture hold.
size_t Colours(const platform::Image& image, int from, int to) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < image.height; ++y)
    for (int x = from; x < to; ++x) {
      const std::uint8_t* p =
          &image.rgba[4 * (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x))];
      seen.insert(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
  return seen.size();
}

// In a window twice as wide as the screen's shape, the bands at both sides carry the star field, and the
// drawn area between them is left to the scene.
TEST(SideBands, TileTheStarsBesideTheDrawnAreaOnly) {
  constexpr platform::SizeI kWindow{720, 640};  // a 360-wide area in the middle, 180-wide bands
  auto host = platform::MakeHeadlessHost({"", kWindow, false});
  Services services;
  services.host = host.get();
  services.assetRoot = std::getenv("PENTACADE_ASSETS");
  Engine engine(services);
  engine.AddSystem<SpriteLibrary>(engine);
  SideBands& bands = engine.AddSystem<SideBands>("common/night_tile", 512.0f);
  Viewport viewport;
  viewport.SetOutput(kWindow);
  ASSERT_FLOAT_EQ(viewport.Area().x, 180);
  platform::Renderer& renderer = host->Draw();
  renderer.Clear({0, 0, 0, 255});
  DrawContext context{renderer, viewport};
  bands.OnDraw(engine, context);
  const platform::Image image = renderer.ReadPixels();
  EXPECT_GT(Colours(image, 0, 180), 3) << "the left band is flat";
  EXPECT_GT(Colours(image, 540, 720), 3) << "the right band is flat";
  EXPECT_EQ(Colours(image, 180, 540), 1) << "the bands reach into the drawn area";
}

}  // namespace
}  // namespace engine
