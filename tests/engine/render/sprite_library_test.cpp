#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {
namespace {

class Pictures : public ::testing::Test {
 protected:
  std::unique_ptr<platform::HeadlessHost> host = platform::MakeHeadlessHost({"", {200, 200}, false});
  Services services = [this] {
    Services made;
    made.host = host.get();
    made.assetRoot = std::getenv("PENTACADE_ASSETS");
    return made;
  }();
  Engine engine{services};
  SpriteLibrary& sprites = engine.AddSystem<SpriteLibrary>(engine);
  const Sprite* coin = sprites.Get("common/coin");

  void NextFrame() { sprites.OnBeforeDraw(engine); }
};

TEST_F(Pictures, ASizeInMotionMakesDoWithTheClosestPictureAndALastingOneIsRasterised) {
  ASSERT_NE(coin, nullptr);
  platform::TextureId first = sprites.Texture(*coin, 64, 64);
  ASSERT_NE(first, 0u);
  // A zoom: a new size every frame, within twice the first, rasterises nothing more.
  for (float size : {70.0f, 82.0f, 95.0f, 110.0f, 120.0f}) {
    NextFrame();
    EXPECT_EQ(sprites.Texture(*coin, size, size), first) << size;
  }
  EXPECT_EQ(sprites.TextureCount(), 1u);
  // Where it comes to rest, the next frame draws it rasterised at its own size.
  NextFrame();
  platform::TextureId still = sprites.Texture(*coin, 120, 120);
  EXPECT_EQ(host->Draw().TextureSize(still).w, 120);
  EXPECT_EQ(sprites.TextureCount(), 2u);
  // Far from any picture held, a size is rasterised at once.
  platform::TextureId small = sprites.Texture(*coin, 20, 20);
  EXPECT_NE(small, first);
  EXPECT_NE(small, still);
}

}  // namespace
}  // namespace engine
