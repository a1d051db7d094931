/*
 * Holds the field's arithmetic: grid layout and difficulty tuning, the random draw of each new
 * row, and the colours, labels and angles shown in play. LayOut measures the grid and passes its
 * height to Tune, and DrawRow then reads the tuned rates together with the game's counters. The
 * functions keep no state of their own; DrawRow's result also depends on the random generator
 * passed in.
 */
#include "ball_drop/field/field_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/support/format.h"
#include "engine/support/random.h"

namespace ball_drop {

std::int64_t RoundEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));  // the default rounding mode is to nearest, even
}

// Reads grid.w and columns, so both must be set first. A height of 850 gives 8 rows of 106.25,
// bounciness 0.874, maxRowBall 2.31 and maxNumberRate 2.055. With no rows the cell height falls
// back to 100, which avoids a division by zero.
void Tune(FieldLayout& layout, float gridHeight) {
  layout.rows = std::max(static_cast<int>(std::floor(gridHeight / 100.0f)), 0);
  layout.grid.h = gridHeight;
  layout.cell = engine::Vec2{layout.grid.w / static_cast<float>(layout.columns),
                             layout.rows > 0 ? gridHeight / static_cast<float>(layout.rows) : 100.0f};
  float rows = static_cast<float>(layout.rows);
  layout.bounciness = std::max((9 - rows) * 0.024f + 0.85f, 0.85f);
  float r = std::min(rows, 10.0f);
  layout.cacheBlockRowColY = r;
  float f = (r - 5) * 1.5f;
  layout.maxRowBall = std::min(std::max(f * 0.18f, 0.0f) + 1.5f, 2.6f);
  layout.maxNumberRate = std::max(f * 0.19f, 0.0f) + 1.2f;
  // Six rows give 2.5, which rounds to the even 2; five give 2.75 and so 3. DrawRow puts a block
  // in a cell with a chance of one in this number.
  layout.maxRowNumber = static_cast<int>(std::max<std::int64_t>(RoundEven(4 - r * 0.25f), 2));
}

FieldLayout LayOut(float gameHeight, float topOffset, float bottomOffset, float inset) {
  FieldLayout layout;
  layout.emitterY = gameHeight * 0.5f - topOffset;
  layout.floorY = -gameHeight * 0.5f + bottomOffset + inset;
  layout.grid.x = -305;
  layout.grid.w = 610;
  layout.grid.y = layout.floorY + 30;
  layout.columns = static_cast<int>(std::floor(610.0f / 100.0f));
  // The grid's top lies 125 below the emitter. A height of 1280 with both offsets 100 and no inset
  // puts the emitter at 540 and the grid's bottom at -510, leaving 925, or 9 rows.
  Tune(layout, layout.emitterY - 125 - layout.grid.y);
  return layout;
}

engine::Vec2 CellCentre(const FieldLayout& layout, float column, float row, bool halfRow) {
  // A half row shifts right by half a cell. With six columns, column 4 then centres at 203.3,
  // while column 5 would centre on the grid's right edge at 305, so DrawRow leaves it out.
  float offset = halfRow ? column + 1 : column + 0.5f;
  return {layout.grid.x + offset * layout.cell.x, (row + 0.5f) * layout.cell.y};
}

namespace {

// A uniform decimal over the closed range, truncated.
std::int64_t DrawNumber(engine::Random& random, float low, float high) {
  return static_cast<std::int64_t>(random.Range(low, high));
}

}  // namespace

std::vector<NewPiece> DrawRow(const FieldLayout& layout, const RowState& state, engine::Random& random) {
  std::vector<NewPiece> pieces;
  std::int64_t n = state.rollNumber;
  double nd = static_cast<double>(n);
  // The base number grows with the row count and growBalls. Row 20 with growBalls 4 and rate 2.055
  // gives 19 + 4 = 23, under the cap of ceil(8 x 0.5 x 60) = 240 for 8 rows; ordinary blocks then
  // draw from 11 to 24.
  std::int64_t m = RoundEven(nd * 0.95) + RoundEven(layout.maxNumberRate * static_cast<float>(state.growBalls) * 0.5);
  m = std::max<std::int64_t>(m, 1);
  m = std::min<std::int64_t>(m,
                             static_cast<std::int64_t>(std::ceil(layout.cacheBlockRowColY * 0.5 * state.allBallLimit)));
  std::int64_t lo = m < 4 ? 1 : m / 2, hi = m + 1;
  bool upward = random.Range(0, 2) == 1;
  int columns = layout.columns;
  // This column gets a block whatever is drawn. It is an inner one, so it survives the column
  // dropped from half rows and no row comes out without a block.
  int forced = upward ? columns - 2 : 1;
  bool halfRow = n % 2 == 0;
  int bigNumbers = 0;
  bool hasProp[2] = {false, false};
  int props = 0;
  for (int i = 0; i < columns; ++i) {
    int c = upward ? i : columns - 1 - i;
    if (halfRow && c == columns - 1) continue;
    NewPiece piece;
    piece.column = c;
    piece.halfRow = halfRow;
    if (random.Range(0, layout.maxRowNumber) == 1 || c == forced) {
      piece.kind = NewPiece::Kind::Block;
      piece.type = random.Range(0, 4);
      if (bigNumbers < 2 && random.Range(0, 2) != 1) {
        // At most two blocks a row draw from this higher range. For m = 23 and rate 2.055, b is 47
        // and the range runs from 11 to about 47.3.
        auto b = static_cast<std::int64_t>(layout.maxNumberRate * static_cast<float>(m));
        piece.number =
            DrawNumber(random, b >= 8 ? static_cast<float>(b / 4) : 1.0f, layout.maxNumberRate * static_cast<float>(m));
        ++bigNumbers;
      } else {
        piece.number = DrawNumber(random, static_cast<float>(lo), static_cast<float>(hi));
      }
      piece.number = std::max<std::int64_t>(piece.number, 1);
      pieces.push_back(piece);
      continue;
    }
    int live = state.liveProps + props;
    if (state.controlBalls >= state.allBallLimit) continue;
    // Pick-ups stop once live ones plus growBalls reach the row's allowance. Row 20 at 2.31 rows a
    // ball allows 9, so 3 live and growBalls 4 still pass.
    if (RoundEven(nd / layout.maxRowBall) <= live + state.growBalls) continue;
    // With 3 live in that example, controlBalls 5 leaves 1.66 and the pick-up is certain;
    // controlBalls 6 leaves 0.66 and the chance is one in three.
    int k = nd / layout.maxRowBall - live + 1 - state.controlBalls <= 1 ? 3 : 1;
    if (random.Range(0, k) != 0) continue;
    // Stops only when both kinds are present, so one kind can repeat in a row until the other
    // turns up.
    if (hasProp[0] && hasProp[1]) continue;
    piece.kind = NewPiece::Kind::Prop;
    piece.type = random.Range(0, 2) == 1 ? 1 : 0;  // EXTRA_DOT when drawn 1, else DOUBLE
    hasProp[piece.type] = true;
    ++props;
    pieces.push_back(piece);
  }
  return pieces;
}

engine::Color Hsv(float hue, float saturation, float value) {
  // Keeps the fractional part, so hue 1 wraps to 0 and Hsv(1, 1, 1) is pure red.
  float h = hue - std::floor(hue);
  float scaled = h * 6;
  int sector = static_cast<int>(scaled) % 6;
  float f = scaled - std::floor(scaled);
  float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

namespace {
float Clamp01f(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// The hue climbs within each band and jumps between bands: 5 gives 57.5 degrees, 10 gives 91, 149
// gives 359.1, and from 150 on it stays red.
engine::Color BlockColour(std::int64_t number) {
  auto n = static_cast<float>(number);
  float h;
  if (number < 10)
    h = 40 + 35 * Clamp01f(n / 10);
  else if (number < 20)
    h = 91 + 89 * Clamp01f((n - 10) / 10);
  else if (number < 50)
    h = 190 + 40 * Clamp01f((n - 20) / 30);
  else if (number < 150)
    h = 270 + 90 * Clamp01f((n - 50) / 100);
  else
    return Hsv(1, 1, 1);
  return Hsv(h / 360, 1, 1);
}

engine::Color SkinPriceColour(int missing, engine::Color keep) {
  auto m = static_cast<float>(missing);
  float h;
  if (missing < 5)
    h = 21 + 59 * Clamp01f(m / 4);
  else if (missing <= 15)
    h = 120 + 60 * Clamp01f((m - 4) / 10);
  else if (missing <= 30)
    h = 190 + 40 * Clamp01f((m - 15) / 15);
  else if (missing <= 51)
    h = 250 + 110 * Clamp01f((m - 30) / 20);
  else
    return keep;
  return Hsv(h / 360, 1, 1);
}

engine::Color ScoreColour(std::int64_t score) {
  auto s = static_cast<float>(score);
  float h;
  if (score < 5000)
    h = 40 + 35 * Clamp01f(s / 5000);
  else if (score < 20000)
    h = 91 + 89 * Clamp01f((s - 5000) / 15000);
  else if (score < 50000)
    h = 190 + 40 * Clamp01f((s - 20000) / 30000);
  else if (score < 100000)
    h = 270 + 90 * Clamp01f((s - 50000) / 50000);
  else
    return Hsv(1, 1, 1);
  return Hsv(h / 360, 1, 1);
}

std::string NumberLabel(std::int64_t number) {
  // The unit is chosen from the unrounded number, so 1500 shows as 1.5K.
  if (number < 1000) return std::to_string(number);
  auto n = static_cast<double>(number);
  if (number < 1000000) return engine::Format("{0:N1}K", n / 1000);
  if (number < 1000000000) return engine::Format("{0:N1}M", n / 1000000);
  return engine::Format("{0:N1}B", n / 1000000000);
}

std::string ClockText(float seconds) {
  // Drops fractions and treats negative time as zero: 75.9 gives 01:15 and 600 gives 10:00.
  auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0f));
  std::int64_t minutes = whole / 60, rest = whole % 60;
  std::string m = minutes < 10 ? engine::Format("{0:D2}", minutes) : std::to_string(minutes);
  return m + ":" + engine::Format("{0:D2}", rest);
}

float VectorDegrees(engine::Vec2 v) {
  // atan2 gives -180 to 180, so a full turn is added before the remainder: (0, -1) goes from -90
  // to 270, and (1, 0) from 360 back to 0.
  float degrees = std::atan2(v.y, v.x) * 180.0f / 3.14159265f + 360.0f;
  return std::fmod(degrees, 360.0f);
}

engine::Vec2 DegreesVector(float degrees) {
  float radians = degrees * 3.14159265f / 180.0f;
  engine::Vec2 v{std::cos(radians), std::sin(radians)};
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length <= 1e-5f ? engine::Vec2{} : v;
}

}  // namespace ball_drop
