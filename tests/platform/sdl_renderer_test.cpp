// The software renderer's short cuts: each must leave the picture as the plain way draws it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "platform/backend/sdl_renderer.h"
#include "platform/host.h"
#include "platform/pixels.h"

namespace platform {
namespace {

// The canvas is cleared to this colour before a test paints; its red of 18 and blue of 42 enter
// the blends worked out below.
constexpr Rgba kNight{0x12, 0x10, 0x2A, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class SoftwareRenderer : public ::testing::Test {
 protected:
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.title = "test", .size = {96, 64}, .audio = false});
  Renderer& draw = host->Draw();
  // The same renderer as draw, seen as its concrete type to reach Copies(). The cast throws if the
  // host uses another renderer. Both references need host to be made first, so it is declared
  // above them.
  SdlRenderer& sdl = dynamic_cast<SdlRenderer&>(host->Draw());

  void Picture(TextureId texture, RectF target, Rgba tint = kWhite) {
    draw.DrawTexture(texture, std::nullopt, target, 0, {}, tint, Flip::None, Blend::Alpha);
  }
  // One call is one presented frame, which matters to the tests that count how often a size was
  // seen or how long a copy went unused.
  Image Frame(const std::function<void()>& paint) {
    draw.Clear(kNight);
    paint();
    draw.Present();
    return draw.ReadPixels();
  }
};

// A picture with soft edges and a see-through corner, so that a stretch and a blend both show.
Image Gradient(int width, int height) {
  Image image = Solid(width, height, kWhite);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / width);
      p[1] = static_cast<std::uint8_t>(y * 255 / height);
      // Alpha is 0 where x + y is below 4 and otherwise grows from left to right: at width 37 from
      // 128 in column 0 to 128 + 36 * 127 / 37 = 251 in column 36. Blue keeps the 255 that Solid
      // gave it.
      p[3] = static_cast<std::uint8_t>(x + y < 4 ? 0 : 128 + x * 127 / width);
    }
  return image;
}

// The frame plain SDL draws: one picture stretched into a canvas of the test's size, over the night colour.
Image PlainStretch(const Image& picture, const SDL_FRect& target, Rgba tint) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, the order in which
  // Image holds them, so pixels go in and come out unconverted.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetRenderDrawColor(renderer, kNight.r, kNight.g, kNight.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopyF(renderer, texture, nullptr, &target);
  Image shot{96, 64, std::vector<std::uint8_t>(std::size_t{96} * 64 * 4)};
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot.rgba.data(), 96 * 4);
  SDL_DestroyTexture(texture);
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return shot;
}

int LargestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
  // Images of different sizes give 256, more than two bytes can differ by, so no tolerance lets
  // them pass.
  return a.rgba.size() == b.rgba.size() ? largest : 256;
}

TEST_F(SoftwareRenderer, APictureStretchedPastTheCanvasIsDrawnOnlyWhereItShowsAndLooksAlike) {
  Image picture = Gradient(37, 23);
  TextureId texture = draw.CreateTexture(picture);
  const Rgba tint{255, 200, 120, 230};
  // Past each edge, past all four as in a zoom, and a size on every frame so no copy is kept.
  const SDL_FRect targets[] = {{-10.5f, 40, 60, 40},   {50.3f, -7.6f, 70.2f, 30.1f},
                               {-300, -200, 700, 500}, {-17, -9, 150.5f, 93.7f},
                               {20, 10, 20, 300},      {-40, -40, 30, 30}};
  for (const SDL_FRect& target : targets) {
    // The last target ends at -40 + 30 = -10, wholly off the canvas, so both frames must show the
    // bare night colour.
    Image cut = Frame([&] { Picture(texture, {target.x, target.y, target.w, target.h}, tint); });
    // A cut stretch may round a little differently from a whole one, hence up to 6 levels in a
    // channel instead of equality.
    EXPECT_LE(LargestDifference(cut, PlainStretch(picture, target, tint)), 6) << target.x << " " << target.w;
  }
}

TEST_F(SoftwareRenderer, APictureDrawnStretchedLooksTheSameOnceItsCopyIsKept) {
  TextureId texture = draw.CreateTexture(Gradient(37, 23));
  // Copies() can be null, and the checks below go through it.
  ASSERT_NE(sdl.Copies(), nullptr);
  const RectF sizes[] = {{3.7f, 2.2f, 50.6f, 30.9f}, {-10.5f, 40, 60, 40}, {10, 5, 20.4f, 11.8f}};
  for (const RectF& target : sizes) {
    auto paint = [&] {
      Picture(texture, target, {255, 200, 120, 230});
      // A part of the picture, added to what lies below, so that a copy is tested for a source
      // rectangle and a second blend as well. Its target stays the same through all sizes.
      draw.DrawTexture(texture, RectF{4, 3, 20, 12}, {60, 8, 33, 21}, 0, {}, kWhite, Flip::None, Blend::Additive);
    };
    Image stretched = Frame(paint);  // the first sight is stretched as it is
    // The same size in a second frame running is what makes the renderer keep a copy and draw from
    // it.
    Image copied = Frame(paint);
    if (target.x >= 0) {
      EXPECT_EQ(copied.rgba, stretched.rgba) << target.x << " " << target.w;
    } else {
      // Reaching past the canvas, the first sight is cut to what shows; the copy is the whole stretch.
      EXPECT_LE(LargestDifference(copied, stretched), 6) << target.x << " " << target.w;
    }
  }
  // Each frame draws the whole picture and a part of it at different sizes, so one copy cannot
  // serve both.
  EXPECT_GE(sdl.Copies()->Count(), 2u);
  // Copies go with their texture; one left behind could be drawn for a texture that is gone.
  draw.DestroyTexture(texture);
  EXPECT_EQ(sdl.Copies()->Count(), 0u);
}

TEST_F(SoftwareRenderer, KeepsNoCopyOfAPictureWhoseSizeChangesEveryFrameNorOfOneOverTheBudget) {
  TextureId texture = draw.CreateTexture(Gradient(16, 16));
  // The width runs from 20 to 49 and no size comes twice, so a copy would never be used again.
  for (int frame = 0; frame < 30; ++frame)
    Frame([&] { Picture(texture, {0, 0, 20.0f + static_cast<float>(frame), 20}); });
  EXPECT_EQ(sdl.Copies()->Count(), 0u);
  // Far larger than the screen, as in a zoom: stretched in place every time.
  for (int frame = 0; frame < 3; ++frame)
    Frame([&] { Picture(texture, {-500, -500, 1000, 1000}); });
  EXPECT_EQ(sdl.Copies()->Count(), 0u);
  // Unused copies go after a while.
  for (int frame = 0; frame < 3; ++frame)
    Frame([&] { Picture(texture, {0, 0, 40, 40}); });
  // Three frames at one size leave a single copy, which the later frames share.
  EXPECT_EQ(sdl.Copies()->Count(), 1u);
  // Nothing is drawn here, so copies have to age with the frames presented and not with the
  // pictures drawn.
  for (int frame = 0; frame < 300; ++frame)
    Frame([] {});
  EXPECT_EQ(sdl.Copies()->Count(), 0u);
  // The pixel total has to fall with the copies, or the budget would stay partly used up by ones
  // that are gone.
  EXPECT_EQ(sdl.Copies()->Pixels(), 0);
}

// The same texture is drawn with a full and a half tint, so whether blending can be skipped
// depends on the tint's alpha as well as on the picture.
TEST_F(SoftwareRenderer, AnOpaquePictureStillBlendsUnderATranslucentTint) {
  TextureId opaque = draw.CreateTexture(Solid(8, 8, {255, 0, 0, 255}));
  Image shot = Frame([&] {
    Picture(opaque, {0, 0, 16, 16});
    Picture(opaque, {16, 0, 16, 16}, {255, 255, 255, 128});
  });
  EXPECT_EQ(PixelAt(shot, 8, 8), (std::array<int, 4>{255, 0, 0, 255}));
  std::array<int, 4> half = PixelAt(shot, 24, 8);
  // Alpha 128 is about half: red comes to (255 + 18) / 2 = 136, and blue to 42 / 2 = 21, as the
  // picture has none.
  EXPECT_NEAR(half[0], (255 + kNight.r) / 2, 2);
  EXPECT_NEAR(half[2], kNight.b / 2, 2);
}

// Which pixels SDL's own software triangles cover, on a surface of the canvas's size.
std::vector<bool> Covered(const std::vector<SDL_Vertex>& corners, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderGeometry(renderer, nullptr, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
  // SDL queues its drawing; without the flush the surface read below could still lack the
  // triangles.
  SDL_RenderFlush(renderer);
  std::vector<bool> covered(static_cast<size_t>(width) * static_cast<size_t>(height));
  // At 32 bits a pixel the rows follow one another without padding, so one index runs through the
  // whole surface. The mask picks the red byte of ARGB8888, which is 0 on the black ground.
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  for (size_t i = 0; i < covered.size(); ++i)
    covered[i] = (pixels[i] & 0x00FF0000) != 0;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return covered;
}

TEST_F(SoftwareRenderer, ARectangleOfTwoTrianglesCoversTheSamePixelsAsTheTriangles) {
  struct Case {
    float left, top, right, bottom;
  };
  // Whole, fractional and half-pixel edges, the full canvas, strips 0.7 and 1 pixel wide, and one
  // reaching past the left edge.
  std::vector<Case> cases = {{2, 3, 10, 9},
                             {2.3f, 3.6f, 10.7f, 9.2f},
                             {2.5f, 3.5f, 10.5f, 9.5f},
                             {0, 0, 96, 64},
                             {20.85f, 49.86f, 31.05f, 62.7f},
                             {40.2f, 5.1f, 40.9f, 30},
                             {40.2f, 5.1f, 41.2f, 30},
                             {-3.5f, 10.2f, 20.4f, 30.3f}};
  // And a spread of fractional ones, down to a pixel or two across.
  std::mt19937 pick(5);
  std::uniform_real_distribution<float> place(0, 60), size(0.5f, 30);
  for (int i = 0; i < 200; ++i) {
    // With sides of up to 30, the right edge stays within 90 and the bottom within 60, so these
    // all lie inside the 96 by 64 canvas.
    float x = place(pick), y = place(pick) / 2;
    cases.push_back({x, y, x + size(pick), y + size(pick)});
  }
  const Rgba red{255, 0, 0, 255};
  for (const Case& c : cases) {
    // Both ways round: from the bottom left as the interface draws, and from the top left.
    const Vec2 orders[2][6] = {{{c.left, c.bottom},
                                {c.right, c.bottom},
                                {c.right, c.top},
                                {c.left, c.bottom},
                                {c.right, c.top},
                                {c.left, c.top}},
                               {{c.left, c.top},
                                {c.right, c.top},
                                {c.right, c.bottom},
                                {c.left, c.top},
                                {c.right, c.bottom},
                                {c.left, c.bottom}}};
    // The two orders split the rectangle along different diagonals, and the pixels on the shared
    // edge must come out right in both.
    for (const auto& order : orders) {
      std::vector<Vertex> corners;
      std::vector<SDL_Vertex> sdlCorners;
      for (Vec2 at : order) {
        // Both lists get the same corners in the same order, since the order can decide which edge
        // pixels SDL fills.
        corners.push_back({at, red, {}});
        sdlCorners.push_back({{at.x, at.y}, {255, 0, 0, 255}, {0, 0}});
      }
      Image shot = Frame([&] { draw.DrawTriangles(0, corners.data(), 6, Blend::Alpha); });
      std::vector<bool> expected = Covered(sdlCorners, shot.width, shot.height);
      // Counts pixels missing and pixels too many alike. A red of 255 marks a covered pixel, as
      // the night colour's red is only 18.
      int wrong = 0;
      for (int i = 0; i < shot.width * shot.height; ++i)
        if ((shot.rgba[static_cast<size_t>(i) * 4] == 255) != expected[static_cast<size_t>(i)]) ++wrong;
      EXPECT_EQ(wrong, 0) << c.left << "," << c.top << " to " << c.right << "," << c.bottom;
    }
  }
}

}  // namespace
}  // namespace platform
