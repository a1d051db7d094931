/*
 * Checks where elements land and how large text is set: anchors and pivots, the canvas scale for
 * several window shapes, canvases that reach over the side bars, the safe area and text fitting.
 * Layout tests work on the reference screen of 720 x 1280, Window tests on a headless host of real
 * pixels that can be resized, and the others call the scaler or FitText directly. The fixture
 * tests run a frame between changing a tree or window and reading rects, since the layout follows
 * then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/viewport.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/ui_fixture.h"
#include "platform/host.h"

namespace engine {
namespace {

using testing::FixedWidthText;
using testing::Of;
using testing::UiFixture;

class Layout : public ::testing::Test, public UiFixture {};

TEST_F(Layout, AnchorsAndPivotsPlaceRectsInTheirParent) {
  struct Case {
    const char* what = nullptr;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // on the reference screen, inside a parent at (100, 200) of 400 x 300
  };
  // Here y grows upwards and sizeDelta is added to the span of the anchors. In the stretched row
  // the span is 400 x 300, so the size is 370 x 280. The pivot lies at 100 + 200 + 5 = 305 across
  // and 200 + 150 = 350 up, which puts the corner at 305 - 185 = 120 and 350 - 140 = 210.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
      {"top left by its top left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {80, 40}, {110, 440, 80, 40}},
      {"bottom right by its centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {60, 60}, {470, 170, 60, 60}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -20}, {120, 210, 370, 280}},
      {"a strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 88}, {100, 412, 400, 88}},
  };
  Object& canvas = MakeCanvas();
  Object& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 300});
  // With anchor and pivot both at the lower left, the anchored position is directly the parent's
  // corner, which the expected rects start from.
  parent.Rect()->SetAnchor({0, 0});
  parent.Rect()->SetPivot({0, 0});
  parent.Rect()->SetAnchoredPosition({100, 200});
  for (const Case& c : cases) {
    // The row's label is also the child's name, by which the second loop finds it, so labels must
    // differ.
    Object& child = parent.CreateChild(c.what);
    RectTransform& rect = child.MakeRect();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.position);
    rect.SetSizeDelta(c.sizeDelta);
  }
  Frames(1);
  for (const Case& c : cases) {
    Rect got = ScreenRect(*parent.FindChild(c.what));
    EXPECT_NEAR(got.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(got.w, c.expected.w, 0.01f) << c.what;
    EXPECT_NEAR(got.h, c.expected.h, 0.01f) << c.what;
  }
  // The root follows the screen; a child laid out against it moves on the next layout.
  EXPECT_EQ(ScreenRect(canvas), (Rect{0, 0, 720, 1280}));
}

TEST(CanvasScaler, KeepsTheWidthFrom9By16To9By21AndBarsWiderWindows) {
  struct Case {
    const char* what = nullptr;
    platform::SizeI window;
    // 0 fits the reference width, 1 the reference height, and a value between blends the two
    // scales.
    float match = 0;
    Vec2 canvasSize;
    float scale = 0;
  };
  // For 720 x 1680 the width asks for scale 1 and the height for 1680 / 1280 = 1.3125. Half way is
  // their geometric mean, about 1.146, not the average 1.156, and the canvas is the window divided
  // by it, about 628 x 1466.
  const Case cases[] = {
      {"9:16", {1080, 1920}, 0, {720, 1280}, 1.5f},
      {"9:21", {720, 1680}, 0, {720, 1680}, 1},
      {"wide, with bars at the sides", {1920, 1080}, 0, {720, 1280}, 1080.0f / 1280},
      {"9:21 matching the height", {720, 1680}, 1, {720 * 1280.0f / 1680, 1280}, 1680.0f / 1280},
      {"9:21 half way",
       {720, 1680},
       0.5f,
       {720 / std::sqrt(1680.0f / 1280), 1680 / std::sqrt(1680.0f / 1280)},
       std::sqrt(1680.0f / 1280)},
  };
  for (const Case& c : cases) {
    Viewport viewport;
    viewport.SetOutput(c.window);
    // The scaler sees the area without its bars: a 1920 x 1080 window leaves 607.5 x 1080, which
    // is 720 x 1280 at a scale of 0.84375.
    platform::RectF area = viewport.Area();
    CanvasScaler scaler;
    scaler.match = c.match;
    CanvasScaler::Fit fit = scaler.FitTo({area.w, area.h});
    EXPECT_NEAR(fit.size.x, c.canvasSize.x, 0.05f) << c.what;
    EXPECT_NEAR(fit.size.y, c.canvasSize.y, 0.05f) << c.what;
    EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.what;
  }
}

Services HostOnly(platform::Host& host) {
  Services services;
  services.host = &host;
  return services;
}

void ExpectRect(const platform::RectF& got, const platform::RectF& expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(got.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(got.w, expected.w, 0.01f) << what;
  EXPECT_NEAR(got.h, expected.h, 0.01f) << what;
}

// A window of real pixels, which a test may resize, with the interface and text of fixed widths.
class Window : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse. The engine is given the host's
  // address and ui refers to a system of the engine, so neither may move above what it depends on.
  std::unique_ptr<platform::HeadlessHost> host =
      platform::MakeHeadlessHost({.size = {1280, 960}, .audio = false, .drawPixels = false});
  Engine engine{HostOnly(*host)};
  UiSystem& ui = engine.AddSystem<UiSystem>(engine, std::make_unique<FixedWidthText>());

  void Frame(std::vector<platform::InputEvent> events = {}) { engine.RunFrame(1.0 / 60, events); }
  Object& MakeCanvas(const char* name, bool spans) {
    Object& object = engine.CreateObject(name);
    object.MakeRect();
    object.Add<Canvas>().SetSpansWindowWidth(spans);
    return object;
  }
};

// Where a press lands, in the local space of the element that took it.
class PressSpot : public Component, public PointerHandler {
 public:
  unsigned PointerEventsTaken() const override { return kPointerPress; }
  void OnPointerDown(const PointerEvent& event) override { at = event.LocalIn(GetObject()); }
  // Empty until a press arrives, so a miss can be told from a press at (0, 0).
  std::optional<Vec2> at;
};

TEST_F(Window, ACanvasThatSpansTheWidthReachesOverTheBarsOfAWideWindowOnly) {
  struct Case {
    const char* what = nullptr;
    platform::SizeI window;
    platform::RectF drawn;  // where a plain screen canvas lies, in pixels
    float referenceWidth;   // the spanning canvas's: 1280 high, as wide as the window's shape asks
  };
  // At 1280 x 960 a plain canvas gets 960 * 9 / 16 = 540 pixels, starting at (1280 - 540) / 2 =
  // 370. The other two windows are no wider than 9:16, so they have no bars and both canvases
  // cover the same pixels.
  const Case cases[] = {
      {"4:3, with bars at the sides", {1280, 960}, {370, 0, 540, 960}, 1280 * 4 / 3.0f},
      {"9:16", {540, 960}, {0, 0, 540, 960}, 720},
      {"9:21", {720, 1680}, {0, 0, 720, 1680}, 720},
  };
  Object& plain = MakeCanvas("Plain", false);
  Object& wide = MakeCanvas("Wide", true);
  Object& centre = UiFixture::MakeRect(wide, "Centre", {0, 0}, {100, 100});
  Object& twin = UiFixture::MakeRect(plain, "Twin", {0, 0}, {100, 100});
  for (const Case& c : cases) {
    host->Resize(c.window);
    // The reference width must follow the window's shape for the scales to agree: 1280 pixels over
    // 1706.67 units is 0.75, the same as 540 over 720 for the plain canvas.
    Of<Canvas>(wide).Scaler().referenceResolution = {c.referenceWidth, 1280};
    Frame();
    platform::RectF whole{0, c.drawn.y, static_cast<float>(c.window.w), c.drawn.h};
    ExpectRect(ui.PixelRect(plain), c.drawn, c.what);
    ExpectRect(ui.PixelRect(wide), whole, c.what);
    // The design's middle stays where a plain canvas puts it, at the same scale.
    EXPECT_FLOAT_EQ(Of<Canvas>(wide).ScaleFactor(), Of<Canvas>(plain).ScaleFactor()) << c.what;
    // The two squares sit in the middle of different canvases, so equal pixel rects show that
    // widening neither shifts nor stretches the content.
    ExpectRect(ui.PixelRect(centre), ui.PixelRect(twin), c.what);
  }
}

TEST_F(Window, APressOverTheBarsLandsOnTheSpanningCanvasWhereItIsSeen) {
  Object& wide = MakeCanvas("Wide", true);
  Of<Canvas>(wide).Scaler().referenceResolution = {1280 * 1280 / 960.0f, 1280};  // 0.75 pixels a unit
  Object& corner = UiFixture::MakeRect(wide, "Corner", {0, 0}, {200, 200});
  corner.Rect()->SetAnchor({0, 0});
  corner.Rect()->SetPivot({0, 0});
  corner.Add<Image>();
  auto& spot = corner.Add<PressSpot>();
  Frame();
  // 30 pixels in from the left and 45 up from the bottom, deep in the left bar.
  Frame({{platform::InputEvent::Kind::PointerDown, 30, 960 - 45, 0}});
  // Asserted rather than expected, because the lines below read the value and must not run without
  // one.
  ASSERT_TRUE(spot.at.has_value());
  // At 0.75 pixels a unit, 30 pixels are 40 units and 45 are 60. The event's y counts down from
  // the top, hence 960 - 45, while the local y counts up from the element's lower left corner.
  EXPECT_NEAR(spot.at->x, 40, 0.01f);
  EXPECT_NEAR(spot.at->y, 60, 0.01f);
  EXPECT_TRUE(engine.GetInput().IsPointerOverUi());
}

TEST_F(Layout, TheSafeAreaIsTheWholeScreenUnlessSet) {
  Object& canvas = MakeCanvas();
  Frames(1);
  EXPECT_EQ(Of<Canvas>(canvas).SafeArea(), (Rect{0, 0, 720, 1280}));
  ui.SetSafeArea(platform::RectF{0, 80, 720, 1160});  // a notch of 80 pixels at the top, 40 at the bottom
  Frames(1);
  // The area is set with y from the top but read with y from the bottom: 1280 - 80 - 1160 = 40.
  EXPECT_EQ(Of<Canvas>(canvas).SafeArea(), (Rect{0, 40, 720, 1160}));
}

TEST(TextFit, BestFitShrinksUntilTheTextFitsAndNoFurtherThanTheMinimum) {
  FixedWidthText setter;
  TextStyle style;
  style.fontSize = 40;
  style.minSize = 10;
  // Each character is 20 units wide at size 40 and a line 50 high.
  FittedText fits = FitText(setter, "Play", style, {200, 60}, 1);
  EXPECT_EQ(fits.size, 40) << "a text that fits keeps its size";
  EXPECT_TRUE(fits.fits);

  // At size 40 these 20 characters need 400 units on one line, or at least 100 in height on more,
  // so the box of 200 x 60 forces a smaller size.
  FittedText shrunk = FitText(setter, "Leave Pentacade now?", style, {200, 60}, 1);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.size, 40);
  EXPECT_LE(shrunk.metrics.width, 200.5f);
  EXPECT_LE(shrunk.metrics.height, 60.5f);
  // A quarter above the result, with shrinking turned off, must already overflow; this limits how
  // coarse the steps of the search may be.
  FittedText larger =
      FitText(setter, "Leave Pentacade now?", {.fontSize = shrunk.size + 0.25f, .bestFit = false}, {200, 60}, 1);
  EXPECT_FALSE(larger.fits) << "the fitted size is the largest that fits";

  // The last argument is pixels a unit. Box and glyphs grow by it together, so the size, which is
  // in units, must not change.
  FittedText atScale = FitText(setter, "Leave Pentacade now?", style, {200, 60}, 2.5f);
  EXPECT_EQ(atScale.size, shrunk.size) << "the same size at any pixel density";

  // Even at the minimum of 10 the text cannot fit: its 20 characters are 5 wide each, 100 in all
  // against 40, and broken into rows of eight they would stand 37.5 high against 20. The minimum
  // is returned with fits false.
  FittedText tooLong = FitText(setter, "Supercalifragilistic", style, {40, 20}, 1);
  EXPECT_EQ(tooLong.size, 10);
  EXPECT_FALSE(tooLong.fits);

  // Without best fit the size asked for comes back, even though the text overflows the box.
  style.bestFit = false;
  EXPECT_EQ(FitText(setter, "Leave Pentacade now?", style, {200, 60}, 1).size, 40);
}

TEST(TextFit, CaptionsInEveryScriptFitAButtonWithTheSystemFonts) {
  std::unique_ptr<TextSetter> fonts = MakeFontTextSetter();
  TextStyle style;
  style.fontSize = 40;
  const char* captions[] = {
      "Spiel wiederholen und weiterspielen",  // German runs long
      "Reprendre la partie",
      "ゲームをもう一度プレイする",
      "다시 플레이하기",
      "เล่นอีกครั้งเพื่อรับรางวัล",
      "العب مرة أخرى",
      "Сыграть ещё раз",
  };
  // No exact size is pinned, only that the caption fits at a size between the style's limits, so
  // the test does not hang on one font's widths.
  for (const char* caption : captions) {
    FittedText fitted = FitText(*fonts, caption, style, {260, 72}, 1.5f);
    EXPECT_TRUE(fitted.fits) << caption;
    EXPECT_GE(fitted.size, style.minSize) << caption;
    // The measured width is in pixels, so the box of 260 units is scaled by 1.5 to 390, with half
    // a pixel of slack.
    EXPECT_LE(fitted.metrics.width, 260 * 1.5f + 0.5f) << caption;
  }
}

TEST_F(Layout, TextsAreListedWithTheirRects) {
  Object& canvas = MakeCanvas();
  Object& title = MakeRect(canvas, "Title", {0, 400}, {600, 100});
  title.Add<Text>().SetText("Pentacade");
  Object& hidden = MakeRect(canvas, "Hidden", {0, 0}, {600, 100});
  hidden.Add<Text>().SetText("Not shown");
  // An inactive object's text must be left out of the list, which leaves the title alone.
  hidden.SetActive(false);
  Frames(1);
  std::vector<TextInfo> texts = ui.Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].name, "Title");
  EXPECT_EQ(texts[0].text, "Pentacade");
  // Listed rects are shares of the screen with y from the top. The left edge is (720 - 600) / 2 =
  // 60, and the top edge is 190: the title's centre is 400 above the middle at 640, and half its
  // height is 50.
  EXPECT_NEAR(texts[0].rect.x, 60.0f / 720, 1e-5f);
  EXPECT_NEAR(texts[0].rect.y, (640.0f - 400 - 50) / 1280, 1e-5f);
  EXPECT_NEAR(texts[0].rect.w, 600.0f / 720, 1e-5f);
}

}  // namespace
}  // namespace engine
