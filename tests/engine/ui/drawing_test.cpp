/*
 * Draws interface trees into a recording renderer and checks the order, rects, colours and clips
 * of the draws, and which textures are alive. A test builds its objects, runs a frame to lay them
 * out and calls DrawFrame, which starts a new record each time. One test also taps a canvas placed
 * in the world, whose drawing must not appear in the interface's own pass.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/recording_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"
#include "platform/renderer.h"

namespace engine {
namespace {

using testing::Of;
using testing::RecordingRenderer;
using testing::UiFixture;

// Made before the engine and gone after it, as the window is: texts free their textures when destroyed.
struct WithRenderer {
  RecordingRenderer renderer;
};

// Bases are built in the order listed and destroyed in reverse, so WithRenderer must stand before
// UiFixture for the renderer to outlast the engine.
class Drawing : public ::testing::Test, public WithRenderer, public UiFixture {
 protected:
  void DrawFrame() {
    // Only the draws are emptied, so indices start at 0 for this frame; sizes carries over,
    // because textures live from one frame to the next.
    renderer.draws.clear();
    ui.OnBeforeDraw(engine);
    DrawContext context{renderer, engine.GetViewport()};
    ui.OnDraw(engine, context);
  }
  Image& Plain(Object& parent, std::string name, Color colour, Vec2 position = {}, Vec2 size = {100, 100}) {
    Image& image = MakeRect(parent, std::move(name), position, size).Add<Image>();
    image.SetColor(colour);
    return image;
  }
};

TEST_F(Drawing, CanvasesDrawInSortingOrderEachInTreeOrder) {
  // Top is made first but sorts at 2, so its blue image must come last, after Bottom's red and
  // green in the order they were added.
  Object& top = MakeCanvas("Top", 2);
  Plain(top, "TopA", Color::Hex(0x0000FF));
  Object& bottom = MakeCanvas("Bottom", 1);
  Plain(bottom, "BottomA", Color::Hex(0xFF0000));
  Plain(bottom, "BottomB", Color::Hex(0x00FF00));
  Frames(1);
  DrawFrame();
  ASSERT_EQ(renderer.draws.size(), 3u);
  EXPECT_EQ(renderer.draws[0].colour.r, 255);
  EXPECT_EQ(renderer.draws[1].colour.g, 255);
  EXPECT_EQ(renderer.draws[2].colour.b, 255);
}

TEST_F(Drawing, GroupAlphaMultipliesAndMasksClip) {
  Object& canvas = MakeCanvas();
  Object& outer = MakeRect(canvas, "Outer", {0, 0}, {400, 400});
  outer.Add<CanvasGroup>().SetAlpha(0.5f);
  outer.Add<RectMask>();
  Object& inner = MakeRect(outer, "Inner", {0, 0}, {400, 400});
  inner.Add<CanvasGroup>().SetAlpha(0.5f);
  Plain(inner, "Faded", Color::White(), {0, 0}, {600, 100});
  Frames(1);
  DrawFrame();
  ASSERT_EQ(renderer.draws.size(), 1u);
  // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is 63.75, hence 64 give or take 1.
  EXPECT_NEAR(renderer.draws[0].colour.a, 64, 1);
  // The mask is 400 x 400 about the middle, so its edges start at 360 - 200 = 160 and 640 - 200 =
  // 440, and the image of 600 is cut to 400.
  EXPECT_EQ(renderer.draws[0].clip.x, 160);
  EXPECT_EQ(renderer.draws[0].clip.w, 400);
  EXPECT_EQ(renderer.draws[0].clip.y, 440);
}

TEST_F(Drawing, APressedButtonIsDrawnSmallerWithItsCaption) {
  Object& canvas = MakeCanvas();
  MakeButton(canvas, "Play", {0, 0}, {200, 100}, nullptr, "Play");
  Frames(1);
  Press({360, 640});
  DrawFrame();
  ASSERT_EQ(renderer.draws.size(), 2u);
  // A held button is drawn at 0.95 of its size: 200 becomes 190, and the left edge moves to half
  // of that from the centre.
  EXPECT_NEAR(renderer.draws[0].target.w, 190, 0.01f);
  EXPECT_NEAR(renderer.draws[0].target.x, 360 - 95, 0.01f) << "about its pivot";
  EXPECT_LT(renderer.draws[1].target.w, 200 * 0.95f) << "the caption dips with it";
  EXPECT_LT(renderer.draws[1].colour.r, 255) << "and darkens with it";
  Release({360, 640});
  DrawFrame();
  EXPECT_NEAR(renderer.draws[0].target.w, 200, 0.01f);
}

TEST_F(Drawing, AnUnusableButtonDimsAllThatIsOnItEvenWhatCameLater) {
  Object& canvas = MakeCanvas();
  Button& button = MakeButton(canvas, "Play", {0, 0}, {200, 100});
  // Switched off before the caption exists, so dimming only the children present at this call
  // would leave the caption at full strength.
  button.SetInteractable(false);
  Object& caption = MakeRect(button.GetObject(), "Caption", {0, 0}, {200, 100});
  caption.Add<Text>().SetText("Play");
  Frames(1);
  DrawFrame();
  ASSERT_EQ(renderer.draws.size(), 2u);
  for (const RecordingRenderer::Draw& draw : renderer.draws)
    EXPECT_LT(draw.colour.a, 255);
}

TEST_F(Drawing, TextIsRasterisedAtTheRealPixelsAndOnlyAgainWhenItChanges) {
  Object& canvas = MakeCanvas();
  Of<Canvas>(canvas).Scaler().referenceResolution = {360, 640};  // two pixels a unit
  Object& label = MakeRect(canvas, "Score", {0, 0}, {300, 100});
  Text& text = label.Add<Text>();
  text.SetFontSize(20);
  text.SetText("1063");
  Frames(1);
  DrawFrame();
  // The map has an entry for each live texture, so its count shows whether an old one was left
  // behind.
  ASSERT_EQ(renderer.sizes.size(), 1u);
  EXPECT_EQ(renderer.sizes.begin()->second.h, 50) << "a line of 25 units at two pixels a unit";
  EXPECT_NEAR(renderer.draws[0].target.h, 50, 0.01f);
  // Kept to tell a reused texture from a new one: recolouring must leave this id in place, and a
  // new text must replace it.
  platform::TextureId first = renderer.sizes.begin()->first;

  text.SetColor(Color::Hex(0xFFC93C));
  text.SetAlpha(0.5f);
  DrawFrame();
  EXPECT_EQ(renderer.sizes.begin()->first, first) << "a new colour is laid over the same glyphs";
  EXPECT_EQ(renderer.draws[0].colour.g, 0xC9);

  text.SetText("1064");
  DrawFrame();
  ASSERT_EQ(renderer.sizes.size(), 1u) << "the old texture is freed";
  EXPECT_NE(renderer.sizes.begin()->first, first);
  // The frame after this lets the destruction take effect, and the label's texture must go with
  // it.
  label.Destroy();
  Frames(1);
  EXPECT_TRUE(renderer.sizes.empty());
}

TEST_F(Drawing, AWorldCanvasTakesThePointerWhereItIsSeen) {
  Object& eye = engine.CreateObject("Camera");
  eye.Add<Camera>();  // 10 units tall over 1280: 128 reference units a world unit
  Object& sign = MakeCanvas("Sign");
  Of<Canvas>(sign).SetMode(CanvasMode::World);
  sign.Rect()->SetSizeDelta({200, 100});
  sign.GetTransform().SetLocalScale(0.01f);  // 2 x 1 world units
  int clicks = 0;
  Button& button = MakeButton(sign, "Open", {0, 0}, {200, 100}, &clicks);
  Frames(1);
  // The sign is 2 world units wide, 256 reference units on screen, so it reaches 128 to either
  // side of x = 360. A tap 120 to the right hits the button and one 135 to the right misses.
  Tap({360 + 120, 640});
  EXPECT_EQ(clicks, 1);
  Tap({360 + 135, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(ScreenRect(button.GetObject()).w, 256, 0.01f);

  DrawFrame();
  EXPECT_TRUE(renderer.draws.empty()) << "the world draws it, among its sprites";
}

}  // namespace
}  // namespace engine
