/*
 * Checks drawing SVG text into pixels, reading a drawing's natural size from its text, and writing
 * PNG files. Written files are read back with SDL_image, so the writer is checked by a separate
 * decoder. Failure shows in the result, as an empty image, a zero size or false.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text.h"

namespace platform {
namespace {

// Left half opaque red, right half blue at half opacity.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)";

// Finds the pixel by whole rows of four-byte pixels. Nothing checks the range, so x and y must lie
// inside a filled image.
std::array<int, 4> Pixel(const Image& image, int x, int y) {
  const std::uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Svg, RasterisesAtTheAskedSizeWithStraightAlpha) {
  Image image = RasteriseSvg(kHalves, 40, 20);
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 20);
  EXPECT_EQ(Pixel(image, 5, 10), (std::array<int, 4>{255, 0, 0, 255}));
  std::array<int, 4> blue = Pixel(image, 35, 10);
  EXPECT_EQ(blue[2], 255);  // straight alpha keeps the full blue
  EXPECT_NEAR(blue[3], 128, 2);

  // Other proportions keep the drawing's and centre it, as SVG does by default.
  Image square = RasteriseSvg(kHalves, 40, 40);
  // The scale is the smaller of 40 / 20 and 40 / 10, so 2. The picture is 40 by 20 with 10 clear
  // rows above and below, which is why y 2 and 37 are transparent and 20 is red.
  ASSERT_EQ(square.width, 40);
  ASSERT_EQ(square.height, 40);
  EXPECT_EQ(Pixel(square, 5, 2)[3], 0);
  EXPECT_EQ(Pixel(square, 5, 20), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(square, 5, 37)[3], 0);

  EXPECT_TRUE(RasteriseSvg(kHalves, 0, 10).Empty());
  // Would need 40 billion bytes, so it must be turned down with an empty image.
  EXPECT_TRUE(RasteriseSvg(kHalves, 100000, 100000).Empty());
  EXPECT_TRUE(RasteriseSvg("not a drawing", 10, 10).Empty());
  EXPECT_TRUE(RasteriseSvg("", 10, 10).Empty());
}

TEST(Svg, SizeComesFromWidthAndHeightOrTheViewBox) {
  struct Case {
    std::string_view document;
    float width;
    float height;
  };
  // Units count at 96 to the inch, so 1in and 72pt both give 96. Percentages fall back to the
  // viewBox, and a lone width takes its proportions: 60 * 15 / 30 = 30. Lookalikes such as
  // data-width and svgx must not match.
  const Case cases[] = {
      {kHalves, 20, 10},
      {R"(<svg width="64" height="32px" viewBox="0 0 10 10"/>)", 64, 32},
      {R"(<?xml version="1.0"?><svg xmlns="x" width='1in' height="72pt">)", 96, 96},
      {R"(<svg width="100%" height="100%" viewBox="0,0,30,15">)", 30, 15},
      {R"(<svg width="60" viewBox="0 0 30 15">)", 60, 30},
      {R"(<svg data-width="5" viewBox="0 0 8 4">)", 8, 4},
      {R"(<svgx width="5" height="5"><svg width="7" height="9">)", 7, 9},
      {R"(<svg width="12">)", 0, 0},
      {R"(<svg viewBox="0 0 -4 4">)", 0, 0},
      {R"(<svg width="abc" height="5">)", 0, 0},
      {"<html/>", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    Vec2 size = SvgSize(c.document);
    EXPECT_FLOAT_EQ(size.x, c.width) << c.document;
    EXPECT_FLOAT_EQ(size.y, c.height) << c.document;
  }
}

TEST(Png, WritesWhatReadsBackExactly) {
  Image image;
  image.width = 3;
  image.height = 2;
  // Includes a blue pixel with alpha 0: its colour must survive, so the writer may not multiply
  // colour by alpha.
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 255, 255, 255, 255, 1, 2, 3, 4};
  std::filesystem::path path = std::filesystem::temp_directory_path() / "pentacade_png_test.png";
  ASSERT_TRUE(WritePng(image, path.string()));
  SDL_Surface* read = IMG_Load(path.string().c_str());
  ASSERT_NE(read, nullptr);
  // The loader chooses its own pixel format; RGBA32 puts the bytes in the order of image.rgba on
  // any machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, 3);
  ASSERT_EQ(rgba->h, 2);
  for (int y = 0; y < 2; ++y) {
    // Steps by pitch, as a surface's rows may be padded beyond their 12 bytes.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < 3 * 4; ++x) {
      EXPECT_EQ(row[x], image.rgba[static_cast<size_t>(y * 12 + x)]) << x << "," << y;
    }
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(read);
  std::filesystem::remove(path);

  EXPECT_FALSE(WritePng(image, "/nonexistent-folder/x.png"));
  EXPECT_FALSE(WritePng(Image{}, path.string()));
  Image shortPixels = image;
  shortPixels.rgba.pop_back();
  EXPECT_FALSE(WritePng(shortPixels, path.string()));
}

}  // namespace
}  // namespace platform
