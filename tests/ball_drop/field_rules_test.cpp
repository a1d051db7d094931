/*
 * Checks the arithmetic of the field, its blocks, the pay and the canvas by calling the functions
 * directly, with no scene built. Layouts made by LayOut feed the row drawing, which is run over
 * hundreds of rows with a fixed seed so that its random choices repeat. The other tests compare
 * single results with worked values, mostly at the edges where a rule changes. Floats derived by
 * division or trigonometry are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ball_drop/field/block_widget.h"
#include "ball_drop/field/canvas_fit.h"
#include "ball_drop/field/field_rules.h"
#include "ball_drop/screens/pass_panel.h"
#include "engine/support/random.h"

namespace ball_drop {
namespace {

// Gives the hue in degrees from 0 up to 360, and 0 for greys, which would otherwise divide by
// zero. When red is largest the sector can be negative: (1, 0, 0.5) gives -0.5, or -30 degrees,
// which the added 360 turns into 330.
float Hue(engine::Color c) {
  float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b}), d = max - min;
  if (d == 0) return 0;
  float h = max == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : max == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
  return std::fmod(h * 60 + 360, 360.0f);
}

TEST(FieldRules, TheGridAndItsTuningFollowTheHeight) {
  struct Case {
    float gridHeight;
    int rows;
    float bounce, maxRowBall, maxNumberRate;
    int maxRowNumber;
  };
  // As the height goes from 430 through 825 to 1000, the bounce falls while the balls per row and
  // the number rate rise; the largest row number drops from 3 to 2.
  const Case cases[] = {
      {430, 4, 0.97f, 1.5f, 1.2f, 3}, {1000, 10, 0.85f, 2.6f, 2.625f, 2}, {825, 8, 0.874f, 2.31f, 2.055f, 2}};
  for (const Case& c : cases) {
    FieldLayout layout;
    layout.grid.w = 610;
    Tune(layout, c.gridHeight);
    EXPECT_EQ(layout.rows, c.rows) << c.gridHeight;
    EXPECT_NEAR(layout.bounciness, c.bounce, 1e-4f) << c.gridHeight;
    EXPECT_NEAR(layout.maxRowBall, c.maxRowBall, 1e-4f) << c.gridHeight;
    EXPECT_NEAR(layout.maxNumberRate, c.maxNumberRate, 1e-4f) << c.gridHeight;
    EXPECT_EQ(layout.maxRowNumber, c.maxRowNumber) << c.gridHeight;
  }
  FieldLayout screen = LayOut(1280, 200, 100, 0);
  EXPECT_EQ(screen.rows, 8) << "the set-up's offsets give 8 rows at 720 x 1280";
  EXPECT_EQ(screen.columns, 6);
  // Six columns share 610 units, about 101.67 each. A full row starts at -254.17 and a half row
  // half a cell further right, at -203.33. With that spacing a half row's sixth centre would lie
  // at 305, on the grid's edge, which is why half rows leave that column empty.
  EXPECT_NEAR(CellCentre(screen, 0, 0, false).x, -305 + 610.0f / 12, 1e-3f);
  EXPECT_NEAR(CellCentre(screen, 0, 0, true).x, -305 + 610.0f / 6, 1e-3f);
}

TEST(FieldRules, EveryRowHasABlockAndHalfRowsLeaveTheirLastColumn) {
  FieldLayout layout = LayOut(1280, 200, 100, 0);
  engine::Random random(3);
  for (std::int64_t n = 1; n <= 400; ++n) {
    RowState state{.rollNumber = n, .growBalls = static_cast<int>(n / 3), .controlBalls = 20, .liveProps = 0};
    std::vector<NewPiece> row = DrawRow(layout, state, random);
    bool block = false;
    // Nothing here depends on the row number, so the same ceiling holds from row 1 to row 400.
    std::int64_t cap = static_cast<std::int64_t>(std::ceil(layout.cacheBlockRowColY * 0.5 * 60));
    for (const NewPiece& piece : row) {
      if (piece.kind == NewPiece::Kind::Block) {
        block = true;
        EXPECT_GE(piece.number, 1);
        // The cast drops the fraction and the 1 allows for rounding up: a rate of 2.055 and a cap
        // of 100 give 205.5, so 206 is the largest number accepted.
        EXPECT_LE(piece.number, static_cast<std::int64_t>(layout.maxNumberRate * static_cast<float>(cap)) + 1);
      }
      // Even rows are the shifted ones: row 1 is full, row 2 is half.
      EXPECT_EQ(piece.halfRow, n % 2 == 0);
      if (piece.halfRow) {
        EXPECT_NE(piece.column, layout.columns - 1);
      }
    }
    EXPECT_TRUE(block) << "row " << n;
  }
}

TEST(FieldRules, PickUpsStopAtTheBallLimit) {
  FieldLayout layout = LayOut(1280, 200, 100, 0);
  engine::Random random(5);
  for (std::int64_t n = 1; n <= 200; ++n) {
    RowState state{.rollNumber = n, .growBalls = 0, .controlBalls = 60, .liveProps = 0};
    // An empty row would pass this loop; that each row has a block is checked by the test above.
    for (const NewPiece& piece : DrawRow(layout, state, random))
      EXPECT_EQ(piece.kind, NewPiece::Kind::Block);
  }
}

TEST(FieldRules, HitsNumbersAndColours) {
  EXPECT_EQ(BlockWidget::Hit(1, true).score, 1);
  // A double hit takes 2 even from a block holding 1, so the number ends at -1 while the score
  // counts only the 1 that was there. A used-up block's number is therefore not always zero.
  EXPECT_EQ(BlockWidget::Hit(1, true).number, -1);
  EXPECT_EQ(BlockWidget::Hit(5, true).score, 2);
  EXPECT_EQ(BlockWidget::Hit(5, true).number, 3);
  EXPECT_EQ(BlockWidget::Hit(5, false).number, 4);
  EXPECT_EQ(NumberLabel(999), "999");
  EXPECT_EQ(NumberLabel(1000), "1.0K");
  EXPECT_EQ(NumberLabel(1500000), "1.5M");
  EXPECT_EQ(NumberLabel(2000000000), "2.0B");
  // From price 3 to price 10 the hue moves 91 degrees, 13 a step on average.
  EXPECT_NEAR(Hue(SkinPriceColour(3, {})), 65, 0.5f);
  EXPECT_NEAR(Hue(SkinPriceColour(10, {})), 156, 0.5f);
  EXPECT_EQ(SkinPriceColour(60, engine::Color::Black()), engine::Color::Black()) << "above 51 keeps its colour";
  EXPECT_NEAR(Hue(BlockColour(5)), 57.5f, 0.5f);
  EXPECT_EQ(ClockText(65), "01:05");
  EXPECT_EQ(ClockText(725), "12:05");
  // Angles come back as positive degrees: straight down is 270, not -90.
  EXPECT_FLOAT_EQ(VectorDegrees({0, -1}), 270);
  EXPECT_FLOAT_EQ(VectorDegrees({-1, 0}), 180);
  EXPECT_NEAR(DegreesVector(90).y, 1, 1e-6f);
  EXPECT_NEAR(DegreesVector(90).x, 0, 1e-6f);
}

TEST(FieldRules, AResultPaysByTheScore) {
  ResultPay pay = PayFor(250, 7, 15);
  // Coins drop the fraction of 250 / 100, while the ranking keeps it as 2.5.
  EXPECT_EQ(pay.gold, 2);
  EXPECT_FLOAT_EQ(pay.ranking, 2.5f);
  EXPECT_EQ(pay.experienceShown, 2);
  EXPECT_EQ(pay.skills, 1);
  ResultPay small = PayFor(99, 80, 15);
  EXPECT_EQ(small.gold, 0);
  // Below 100 points the ranking takes the third argument instead of the score. Skill points stop
  // at 10: both 80 and 200 balls give that many.
  EXPECT_FLOAT_EQ(small.ranking, 15);
  EXPECT_EQ(small.skills, 10);
  EXPECT_EQ(PayFor(0, 200, 10).skills, 10);
}

TEST(FieldRules, AGlideSettlesOnItsTargetWithoutPassingIt) {
  engine::Vec2 at{0, -200}, velocity;
  for (int i = 0; i < 120; ++i) {
    // The same velocity is handed to every call and has to start at zero. The 120 steps make two
    // seconds, over twelve times the smoothing time of 0.16, so the glide has time to settle.
    at = SmoothDamp(at, {0, 50}, velocity, 0.16f, 2400, 1.0f / 60);
    ASSERT_LE(at.y, 50.0f);
  }
  EXPECT_NEAR(at.y, 50, 0.01f);
}

}  // namespace
}  // namespace ball_drop

namespace ball_drop {
namespace {

// The canvas keeps its width to 9:16 and is widened beyond; a trail is as wide against the field on any
// screen from 9:16 wider, and follows the aspect on taller ones.
TEST(CanvasFit, TheCanvasWidensOnWideScreensAndTheTrailKeepsItsWidth) {
  struct Case {
    platform::SizeI screen;
    float canvasWidth;
    float trail;  // for a skin's trail width of 0.2
  };
  // The height stays 1280 and the width follows the aspect, but not below 720: 1080 x 2340 would
  // give about 591. At 3:4 the extra factor of 0.75 brings the trail back to 0.18, the same as at
  // 9:16.
  const Case cases[] = {
      {{720, 1280}, 720, 0.2f * 0.5625f * 1.6f},
      {{1080, 2340}, 720, 0.2f * (1080.0f / 2340.0f) * 1.6f},
      {{1536, 2048}, 960, 0.2f * 0.75f * 1.6f * 0.75f},
      {{1280, 720}, 1280 * 1280.0f / 720.0f, 0.2f * 0.5625f * 1.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.w);
    EXPECT_FLOAT_EQ(CanvasSizeFor(c.screen).x, c.canvasWidth);
    EXPECT_FLOAT_EQ(CanvasSizeFor(c.screen).y, 1280);
    EXPECT_NEAR(TrailStartWidth(0.2f, c.screen), c.trail, 1e-6f);
  }
}

// The play screen's corner controls leave the field's corners for the window's only when the widest of them,
// 200 wide 24 in from the side, fits beside the field on both sides: from 720 + 2 x 224 = 1168 wide.
TEST(CanvasFit, TheCornerControlsMoveOutOnlyWhereTheyClearTheField) {
  struct Case {
    float canvasWidth, cornerWidth;
  };
  // A width of 1167 leaves 223.5 on each side, half a unit short of 224, so the corners stay at
  // 720. From 1168 the result is the whole canvas width, with no step between.
  const Case cases[] = {{720, 720}, {960, 720}, {1167, 720}, {1168, 1168}, {1280 * 16 / 9.0f, 1280 * 16 / 9.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CornerWidth(c.canvasWidth), c.cornerWidth) << c.canvasWidth;
}

}  // namespace
}  // namespace ball_drop
