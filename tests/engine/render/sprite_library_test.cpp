#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/render/draw_context.h"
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

TEST_F(Pictures, APicturePreparedForAComingSceneIsHeldWithoutAFrameDrawingIt) {
  ASSERT_NE(coin, nullptr);
  sprites.Prepare(*coin, 296, 296);
  int frames = 0;
  for (; frames < 500 && sprites.TextureCount() == 0; ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    NextFrame();
  }
  ASSERT_EQ(sprites.TextureCount(), 1u);
  // The size drawn later finds it, rounded as any other.
  platform::TextureId texture = sprites.Texture(*coin, 295, 295);
  EXPECT_EQ(host->Draw().TextureSize(texture).w, 296);
  EXPECT_EQ(sprites.TextureCount(), 1u);
  // One held already is not rasterised again.
  sprites.Prepare(*coin, 296, 296);
  NextFrame();
  EXPECT_EQ(sprites.TextureCount(), 1u);
}

// Draws the given pictures at growing sizes, as a scene's interface would, and counts its passes.
class PictureDrawer : public System {
 public:
  PictureDrawer(SpriteLibrary& sprites, std::vector<const Sprite*> pictures)
      : m_sprites(sprites), m_pictures(std::move(pictures)) {}
  void OnDraw(Engine&, DrawContext& context) override {
    ++passes;
    drawn.clear();
    float size = 40;
    for (const Sprite* picture : m_pictures) {
      platform::TextureId texture = m_sprites.Texture(*picture, size, size);
      drawn.push_back(texture);
      context.renderer.DrawTexture(texture, std::nullopt, {0, 0, size, size}, 0, {}, {255, 255, 255, 255},
                                   platform::Flip::None, platform::Blend::Alpha);
      size += 8;  // each a size that is held as it is, without rounding up
    }
  }
  int passes = 0;
  std::vector<platform::TextureId> drawn;

 private:
  SpriteLibrary& m_sprites;
  std::vector<const Sprite*> m_pictures;
};

TEST_F(Pictures, ANewScenesFirstFrameIsRehearsedAndFindsEveryPictureRasterised) {
  std::vector<const Sprite*> pictures = sprites.LoadAll("common");
  ASSERT_GE(pictures.size(), 6u);
  pictures.resize(6);
  auto& drawer = engine.AddSystem<PictureDrawer>(sprites, pictures);
  engine.RegisterScene({"first", [](Scene&) {}, {}});
  engine.RegisterScene({"second", [](Scene&) {}, {}});
  engine.StartWith(0);
  engine.RunFrame(1.0 / 60, {});
  // The rehearsal and the frame: the frame found each picture held, at its own size, rasterised once.
  EXPECT_EQ(drawer.passes, 2);
  EXPECT_EQ(sprites.TextureCount(), pictures.size());
  float size = 40;
  for (platform::TextureId texture : drawer.drawn) {
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(host->Draw().TextureSize(texture).w, static_cast<int>(size));
    size += 8;
  }
  // Later frames of the scene are drawn once.
  engine.RunFrame(1.0 / 60, {});
  EXPECT_EQ(drawer.passes, 3);

  // A frame that already knows it ends in a scene change draws nothing; the next one shows the new scene,
  // rehearsed again, with the pictures it already holds.
  engine.LoadScene("second");
  engine.RunFrame(1.0 / 60, {});
  EXPECT_FALSE(engine.DrewLastFrame());
  EXPECT_EQ(drawer.passes, 3);
  EXPECT_EQ(engine.ActiveScene().Name(), "second");
  engine.RunFrame(1.0 / 60, {});
  EXPECT_TRUE(engine.DrewLastFrame());
  EXPECT_EQ(engine.LastDrawnScene(), "second");
  EXPECT_EQ(drawer.passes, 5);
  EXPECT_EQ(sprites.TextureCount(), pictures.size());
}

TEST_F(Pictures, ANewScenesFirstFrameTakesWhatALoadingScreenBeganRasterising) {
  std::vector<const Sprite*> pictures = sprites.LoadAll("common");
  ASSERT_GE(pictures.size(), 2u);
  pictures.resize(2);
  auto& drawer = engine.AddSystem<PictureDrawer>(sprites, pictures);
  engine.RegisterScene({"first", [](Scene&) {}, {}});
  // The first is still rasterising when the frame comes: the frame waits for it and draws it, at its size.
  sprites.Prepare(*pictures[0], 40, 40);
  engine.StartWith(0);
  engine.RunFrame(1.0 / 60, {});
  ASSERT_EQ(drawer.drawn.size(), 2u);
  for (platform::TextureId texture : drawer.drawn)
    EXPECT_NE(texture, 0u);
  EXPECT_EQ(host->Draw().TextureSize(drawer.drawn[0]).w, 40);
  EXPECT_EQ(sprites.TextureCount(), 2u);
}

}  // namespace
}  // namespace engine
