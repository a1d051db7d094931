/*
 * Checks scrolling by drag, fling and wheel, the reuse of row objects in a RecyclingList, and the
 * VisibleRows arithmetic. Scrolling builds a masked view, and Recycling puts a list on that same
 * view and counts bindings per index. Offsets grow as the content moves up: 0 shows the top and
 * 2000 - 500 = 1500 the bottom. Drags that pass false for release keep the pointer down, so that
 * the offset is read before coasting or springing back starts.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::Must;
using testing::Of;
using testing::UiFixture;

// A view 400 x 500 in the middle of the screen (x 160..560, y 390..890) over a content of 2000 units.
class Scrolling : public ::testing::Test, public UiFixture {
 protected:
  ScrollRect& MakeScrollView(float contentHeight = 2000) {
    Object& canvas = MakeCanvas();
    Object& view = MakeRect(canvas, "List", {0, 0}, {400, 500});
    view.Add<Image>();
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    Object& content = view.CreateChild("Content");
    RectTransform& rect = content.MakeRect();
    // Stretched across the view's width and held by its top edge, the content has an anchored y
    // equal to the distance scrolled.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, contentHeight});
    scroll.SetContent(&content);
    return scroll;
  }
  float ContentY(ScrollRect& scroll) { return Must(Must(scroll.Content()).Rect()).AnchoredPosition().y; }
};

TEST_F(Scrolling, ADragMovesTheContentAndIsNotAClick) {
  int clicks = 0;
  ScrollRect& scroll = MakeScrollView();
  // A new button is anchored at its parent's centre, which is 1000 units down here and out of
  // view. Anchored to the top instead, y -50 puts the row at screen y 790..890.
  Must(MakeButton(Must(scroll.Content()), "Row", {0, -50}, {400, 100}, &clicks).GetObject().Rect())
      .SetAnchor({0.5f, 1});
  Frames(1);
  Tap({360, 830});
  Press({360, 830});
  Release({365, 826});
  EXPECT_EQ(clicks, 2) << "a small wobble is still a tap";
  EXPECT_EQ(ContentY(scroll), 0);

  Drag({360, 830}, {360, 890}, 4, false);
  Button& row = Of<Button>(Must(Must(scroll.Content()).FindChild("Row")));
  EXPECT_FALSE(row.IsPressed()) << "the drag took the press from the row";
  // The full finger travel of 60 counts: the distance covered before the drag was recognised is
  // not lost.
  EXPECT_NEAR(ContentY(scroll), 60, 1e-3f) << "the content stays under the finger";
  Release({360, 890});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Scrolling, AFlingCoastsSlowsAndStopsAtTheEnd) {
  ScrollRect& scroll = MakeScrollView();
  Frames(1);
  Drag({360, 420}, {360, 860}, 4);  // 110 units a frame, upwards: shows what lies below
  float atRelease = ContentY(scroll);
  EXPECT_GT(scroll.Velocity().y, 1000);
  Frames(10);
  float coasted = ContentY(scroll);
  EXPECT_GT(coasted, atRelease + 100) << "it coasts after the release";
  float speed = scroll.Velocity().y;
  Frames(10);
  EXPECT_LT(scroll.Velocity().y, speed) << "and slows";
  RunFor(5);
  EXPECT_EQ(scroll.Velocity().y, 0);
  EXPECT_GE(ContentY(scroll), coasted);
  EXPECT_LE(ContentY(scroll), 1500.01f) << "never past the end once it has settled";

  // A long fling runs into the end, goes a little past it on its spring, and comes back.
  for (int i = 0; i < 3; ++i)
    Drag({360, 420}, {360, 860}, 2);
  // Three drags of 440 units each, on top of the first fling, are more than the 1500 available, so
  // the content must reach the end and needs time to settle there.
  RunFor(3);
  EXPECT_NEAR(ContentY(scroll), 1500, 0.5f);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3f) << "at the bottom end";
}

TEST_F(Scrolling, PullingPastAnEndStretchesLessAndSpringsBack) {
  ScrollRect& scroll = MakeScrollView();
  Frames(1);
  Drag({360, 800}, {360, 500}, 3, false);
  float pulled = ContentY(scroll);
  // The finger went 300 units down from the top end, so -300 would be a content that follows it
  // fully.
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300) << "the content lags the finger past the end";
  Release({360, 500});
  RunFor(1);
  EXPECT_NEAR(ContentY(scroll), 0, 0.5f);

  scroll.SetMovement(ScrollMovement::Clamped);
  Drag({360, 800}, {360, 500}, 3, false);
  EXPECT_EQ(ContentY(scroll), 0) << "a clamped view does not stretch";
  Release({360, 500});
}

TEST_F(Scrolling, TheWheelMovesByLinesWithinTheEnds) {
  ScrollRect& scroll = MakeScrollView();
  std::vector<float> heard;
  scroll.onValueChanged.AddListener([&](Vec2 at) { heard.push_back(at.y); });
  Frames(1);
  Wheel({360, 640}, -2);
  EXPECT_NEAR(ContentY(scroll), 120, 1e-3f) << "towards the user shows what lies below";
  // Two lines moved 120 units, so one is 60. Five lines back would reach 120 - 300 = -180, but the
  // wheel stops at 0 without the stretch a drag allows.
  Wheel({360, 640}, 5);
  EXPECT_EQ(ContentY(scroll), 0) << "stops at the top";
  ASSERT_EQ(heard.size(), 2u);
  // The position runs from 1 at the top to 0 at the bottom, so 120 of 1500 units gives 0.92.
  EXPECT_NEAR(heard[0], 1 - 120.0f / 1500, 1e-4f);
  EXPECT_NEAR(heard[1], 1, 1e-4f);
  Wheel({20, 20}, -2);
  EXPECT_EQ(ContentY(scroll), 0) << "only over the view";

  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentY(scroll), 750, 1e-3f);
}

// A list of rows 100 high with 10 between them, in the 500-high view.
class Recycling : public Scrolling {
 protected:
  RecyclingList& MakeList(ListAxis axis, int count) {
    // The content starts with no height, so the scroll range has to come from the list's own
    // count.
    ScrollRect& scroll = MakeScrollView(0);
    RecyclingList& list = scroll.GetObject().Add<RecyclingList>();
    Template row{"Row", [](Object& object) {
                   object.MakeRect();
                   object.Add<Image>();
                   Object& label = object.CreateChild("Label");
                   label.MakeRect().Fill();
                   label.Add<Text>();
                 }};
    list.Setup({row, 100, 10, 0, axis, [this](Object& object, int index) {
                  ++binds[index];
                  Of<Text>(Must(object.FindChild("Label"))).SetText("Row " + std::to_string(index));
                }});
    list.SetCount(count);
    return list;
  }
  std::map<int, int> binds;
};

TEST_F(Recycling, BindsOnlyTheVisibleRowsAndReusesThem) {
  RecyclingList& list = MakeList(ListAxis::Vertical, 1000);
  Frames(1);
  EXPECT_EQ(list.Visible().first, 0);
  EXPECT_EQ(list.Visible().last, 4);  // 0..4 start at 0, 110, 220, 330, 440 < 500
  EXPECT_EQ(list.RowObjects(), 5);
  EXPECT_EQ(binds.size(), 5u);
  EXPECT_EQ(ScreenRect(Must(list.RowAt(1))), (Rect{160, 890 - 210, 400, 100}));

  binds.clear();
  Drag({360, 420}, {360, 640}, 4);  // 220 units down the list
  RunFor(0.05);
  // Stops the coasting at an offset not known exactly, hence the inequalities. The 220 units
  // dragged already push row 1, which ends at 210, out of view.
  Of<ScrollRect>(list.GetObject()).StopMovement();
  RowRange shown = list.Visible();
  EXPECT_GE(shown.first, 2);
  // Six is the most a 500-unit view can touch: at offset 75 it reaches 575 and shows row 0 (up to
  // 100) through row 5 (from 550).
  EXPECT_LE(list.RowObjects(), 6) << "rows that scroll out are used again";
  for (auto [index, count] : binds) {
    EXPECT_GT(index, 4) << "rows still in view are not bound again";
    EXPECT_EQ(count, 1);
  }
  EXPECT_EQ(Of<Text>(Must(Must(list.RowAt(shown.first)).FindChild("Label"))).String(),
            "Row " + std::to_string(shown.first));
  std::vector<TextInfo> texts = ui.Texts();
  EXPECT_EQ(static_cast<int>(texts.size()), shown.Count()) << "spare rows are hidden";

  list.ScrollTo(995);
  // Row 995 starts at 995 x 110 = 109450, so the view reaches 109950, past the 109890 where row
  // 999 starts.
  EXPECT_EQ(list.Visible().last, 999) << "scrolling to a row stops at the end";
  EXPECT_LE(list.RowObjects(), 6);
  // The list shrinks while scrolled far beyond three rows, so the offset has to come back for them
  // to show.
  list.SetCount(3);
  EXPECT_EQ(list.Visible().last, 2);
  EXPECT_EQ(ui.Texts().size(), 3u);
}

TEST_F(Recycling, AHorizontalListRunsLeftToRight) {
  RecyclingList& list = MakeList(ListAxis::Horizontal, 50);
  Frames(1);
  EXPECT_EQ(list.Visible().last, 3);  // 400 wide: rows at 0, 110, 220, 330
  EXPECT_EQ(ScreenRect(Must(list.RowAt(2))), (Rect{160 + 220, 390, 100, 500}));
  list.ScrollTo(10);
  EXPECT_EQ(list.Visible().first, 10);
  EXPECT_NEAR(ScreenRect(Must(list.RowAt(10))).x, 160, 1e-3f);
  EXPECT_LE(list.RowObjects(), 5);
}

TEST(VisibleRows, CountsEveryRowPartlyInView) {
  struct Case {
    float offset;
    int first, last;
  };
  // Rows 100 long with 10 between them, a view of 500, 20 rows.
  for (Case c :
       {Case{0, 0, 4}, Case{105, 1, 5}, Case{110, 1, 5}, Case{100, 1, 5}, Case{1700, 15, 19}, Case{-50, 0, 4}}) {
    // Offset 105 falls in the gap after row 0 (0..100) and 100 is exactly its end, so both begin
    // at row 1. Offsets 1700 and -50 lie past the ends, where the range is kept within rows 0..19.
    RowRange range = VisibleRows(c.offset, 500, 100, 10, 0, 20);
    EXPECT_EQ(range.first, c.first) << c.offset;
    EXPECT_EQ(range.last, c.last) << c.offset;
  }
  EXPECT_EQ(VisibleRows(0, 500, 100, 10, 0, 0).Count(), 0);
}

}  // namespace
}  // namespace engine
