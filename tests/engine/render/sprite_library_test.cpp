#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
  // A zoom: each size lasts a few frames, as a slow one's do, and all stay within twice the first; nothing
  // more is rasterised.
  for (float size : {70.0f, 82.0f, 95.0f, 110.0f, 120.0f})
    for (int frame = 0; frame < 5; ++frame) {
      NextFrame();
      EXPECT_EQ(sprites.Texture(*coin, size, size), first) << size;
    }
  EXPECT_EQ(sprites.TextureCount(), 1u);
  // Where it comes to rest, it is drawn rasterised at its own size soon after, the close picture standing in
  // until then, even while the sharp one is rasterised away from the frame.
  platform::TextureId still = first;
  int frames = 0;
  for (; frames < 500 && still == first; ++frames) {
    NextFrame();
    still = sprites.Texture(*coin, 120, 120);
    if (still == first) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GE(frames, 6);
  EXPECT_EQ(host->Draw().TextureSize(still).w, 120);
  EXPECT_EQ(sprites.TextureCount(), 2u);
  // Far from any picture held, a size is rasterised at once.
  platform::TextureId small = sprites.Texture(*coin, 20, 20);
  EXPECT_NE(small, first);
  EXPECT_NE(small, still);
}

}  // namespace
}  // namespace engine
