/*
 * Sends taps, presses and moves through a running engine and checks which control receives them,
 * how it reacts and how ui.Controls() lists it. UiFixture runs one frame per pointer step, so a
 * Tap takes two frames and its effect can be read straight after. Points are on the 720 x 1280
 * reference screen with y up, while a button's position is measured from its parent's centre,
 * which for a canvas is (360, 640). Each test runs a frame between building its tree and the first
 * pointer step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::Of;
using testing::UiFixture;

class Pointer : public ::testing::Test, public UiFixture {};

TEST_F(Pointer, TheTopmostElementTakesThePress) {
  int below = 0, above = 0, sibling = 0, later = 0;
  Object& low = MakeCanvas("Low", 0);
  MakeButton(low, "Below", {0, 0}, {720, 1280}, &below);
  Object& high = MakeCanvas("High", 5);
  MakeButton(high, "Above", {0, 0}, {200, 200}, &above);
  MakeButton(high, "Sibling", {0, 300}, {200, 200}, &sibling);
  MakeButton(high, "Later", {50, 300}, {200, 200}, &later);  // drawn after Sibling, so on top of it
  Frames(1);

  Tap({360, 640});
  EXPECT_EQ(above, 1) << "the canvas of higher sorting order is on top";
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(engine.GetInput().PressTakenByUi());

  // Sibling spans x 260..460 and Later x 310..510, both at y 840..1040, so x 400 lies in both and
  // tree order has to decide.
  Tap({400, 940});
  EXPECT_EQ(later, 1) << "within a canvas the later in tree order is on top";
  EXPECT_EQ(sibling, 0);

  // While pressed, Below is drawn at 0.95 of its size and reaches down to y 32. So y 20 is off the
  // drawn shape but inside the full rect, and the hit test has to use the latter.
  Tap({20, 20});
  EXPECT_EQ(below, 1) << "a release near the edge clicks, though the button is drawn dipped";
}

TEST_F(Pointer, PressesOutsideTheInterfaceAreLeftToTheGame) {
  Object& canvas = MakeCanvas();
  MakeButton(canvas, "Small", {0, 0}, {100, 100});
  Frames(1);
  Press({20, 20});
  EXPECT_TRUE(engine.GetInput().PointerDown()) << "components still read the pointer";
  EXPECT_FALSE(engine.GetInput().PressTakenByUi());
  EXPECT_FALSE(engine.GetInput().IsPointerOverUi());
  // The pointer is still down, so being over the interface is judged by the present position
  // (Small spans x 310..410, y 590..690), apart from who took the press.
  Move({360, 640});
  EXPECT_TRUE(engine.GetInput().IsPointerOverUi());
}

TEST_F(Pointer, ACoveredButtonDoesNotClickAndIsListedAsNotUsable) {
  int clicks = 0;
  Object& canvas = MakeCanvas();
  MakeButton(canvas, "Play", {0, 0}, {300, 100}, &clicks, "Play");
  Object& dim = MakeRect(canvas, "Dim", {0, 0}, {720, 1280});
  dim.Add<Image>().SetColor(Color::Black().WithAlpha(0.6f));
  Frames(1);

  Tap({360, 640});
  EXPECT_EQ(clicks, 0) << "a dialog's dim layer blocks what is beneath";
  std::vector<ControlInfo> controls = ui.Controls();
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].caption, "Play");
  EXPECT_TRUE(controls[0].interactable);
  EXPECT_TRUE(controls[0].covered);
  EXPECT_FALSE(controls[0].usable);

  // No frame runs between this change and the next Controls() call, so the listing has to work out
  // cover from the current flags.
  Of<Image>(dim).SetRaycastTarget(false);
  controls = ui.Controls();
  EXPECT_TRUE(controls[0].usable);
  // Play is 300 x 100 around (360, 640), so its left edge is 360 - 150 = 210; rects are listed as
  // fractions of the screen.
  EXPECT_NEAR(controls[0].rect.x, 210.0f / 720, 1e-5f);
  EXPECT_NEAR(controls[0].rect.y, 590.0f / 1280, 1e-5f);
  EXPECT_NEAR(controls[0].tapPoint.x, 360, 1e-3f);
  Tap(controls[0].tapPoint);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, CanvasGroupsBlockOrPassThePointerAndMakeControlsUnusable) {
  int below = 0, inGroup = 0;
  Object& canvas = MakeCanvas();
  MakeButton(canvas, "Below", {0, 0}, {400, 400}, &below);
  Object& panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
  auto& group = panel.Add<CanvasGroup>();
  Button& button = MakeButton(panel, "InGroup", {0, 0}, {400, 400}, &inGroup);
  Frames(1);

  // InGroup lies over Below with the same rect, so the two counters tell which of them a tap
  // reached.
  group.SetBlocksRaycasts(false);
  Tap({360, 640});
  EXPECT_EQ(below, 1) << "a group that does not block lets the pointer through";
  EXPECT_EQ(inGroup, 0);

  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  Tap({360, 640});
  EXPECT_EQ(inGroup, 0) << "an unusable group's buttons do not click";
  EXPECT_EQ(below, 1) << "but still block";
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_LT(button.StateTint().a, 1) << "and look unusable";

  group.SetInteractable(true);
  Frames(1);
  EXPECT_EQ(button.StateTint(), Color::White());
  Tap({360, 640});
  EXPECT_EQ(inGroup, 1);
}

TEST_F(Pointer, AButtonDipsWhilePressedAndAReleaseElsewhereDoesNotClick) {
  int clicks = 0;
  Object& canvas = MakeCanvas();
  Button& button = MakeButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
  Frames(1);
  Press({360, 640});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(button.DrawnScale(), 0.95f);
  EXPECT_LT(button.StateTint().r, 1);
  // The button spans y 590..690, so at y 900 the release happens off the control that took the
  // press.
  Move({360, 900});
  Release({360, 900});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FLOAT_EQ(button.DrawnScale(), 1);
  EXPECT_EQ(button.StateTint(), Color::White());
}

TEST_F(Pointer, AnUnusableButtonDoesNotClick) {
  int clicks = 0;
  Object& canvas = MakeCanvas();
  Button& button = MakeButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
  button.SetInteractable(false);
  Frames(1);
  Tap({360, 640});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsPressed()) << "nor dips";
  EXPECT_FALSE(ui.Controls()[0].usable);
}

TEST_F(Pointer, PressesWorkWhileGameTimeIsStopped) {
  int clicks = 0;
  Object& canvas = MakeCanvas();
  MakeButton(canvas, "Resume", {0, 0}, {200, 100}, &clicks);
  engine.SetTimeScale(0);
  Frames(1);
  Tap({360, 640});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, MaskedAwayPartsAreNeitherHitNorListed) {
  int clicks = 0;
  Object& canvas = MakeCanvas();
  Object& view = MakeRect(canvas, "View", {0, 0}, {400, 200});
  view.Add<RectMask>();
  // The view spans y 540..740. Outside spans 890..990 and is cut off whole, while HalfIn spans
  // 690..790 and keeps its lower 50 units.
  MakeButton(view, "Outside", {0, 300}, {200, 100}, &clicks);
  MakeButton(view, "HalfIn", {0, 100}, {200, 100});
  Frames(1);
  Tap({360, 940});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.Raycast({360, 940}), nullptr);
  std::vector<ControlInfo> controls = ui.Controls();
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].name, "HalfIn");
  EXPECT_NEAR(controls[0].rect.h, 50.0f / 1280, 1e-5f) << "only the part in view";
}

TEST_F(Pointer, ListenersEndWithTheirOwnerAndOneThatFailsEndsAlone) {
  std::vector<std::string> heard;
  Object& canvas = MakeCanvas();
  Button& button = MakeButton(canvas, "Play", {0, 0}, {200, 100});
  Object& owner = engine.CreateObject("Owner");
  auto& listener = owner.Add<Component>();
  // Added first, so that its exception would cut off the later listeners if each call were not
  // guarded by itself.
  button.onClick.AddListener([] { throw std::runtime_error("a broken listener"); });
  button.onClick.AddListener(listener, [&] { heard.emplace_back("owned"); });
  int removed = button.onClick.AddListener([&] { heard.emplace_back("removed"); });
  button.onClick.AddListener([&] { heard.emplace_back("last"); });
  button.onClick.RemoveListener(removed);
  Frames(1);
  heard.clear();
  Tap({360, 640});
  EXPECT_EQ(heard, (std::vector<std::string>{"owned", "last"}));
  EXPECT_EQ(engine.CaughtErrors(), 1);

  owner.Destroy();
  Frames(1);
  heard.clear();
  Tap({360, 640});
  EXPECT_EQ(heard, (std::vector<std::string>{"last"}));
  // The broken listener and the last one remain: throwing does not unsubscribe a listener, but the
  // end of its owner does.
  EXPECT_EQ(button.onClick.ListenerCount(), 2);
}

TEST_F(Pointer, APressIsDroppedWhenTheSceneChanges) {
  int clicks = 0;
  // Both scenes put the same button at the same place, so the release after the switch lands on a
  // live button and is refused because its press belonged to the former scene.
  auto build = [&](Scene& scene) { MakeButton(MakeCanvas("Canvas", 0, &scene), "Play", {0, 0}, {200, 100}, &clicks); };
  engine.RegisterScene({"menu", build, {}});
  engine.RegisterScene({"game", build, {}});
  engine.LoadScene("menu");
  Frames(1);
  Press({360, 640});
  engine.LoadScene("game");
  Frames(1);
  Release({360, 640});
  EXPECT_EQ(clicks, 0) << "a release whose press began in another scene";
  Tap({360, 640});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
