#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/support/math.h"

namespace engine {
class Random;
}

namespace ball_drop {

// Rounds to the nearest whole number, halves to even.
std::int64_t RoundEven(double value);

// The grid and tuning that follow from the field's size, all in field units (canvas units).
struct FieldLayout {
  float emitterY = 0;
  float emitterX() const { return 0; }  // the emitter stands on the centre line
  float floorY = 0;
  engine::Rect grid;  // x, y of the lower left, width, height
  int columns = 6;
  int rows = 0;
  engine::Vec2 cell;
  float bounciness = 0.85f;
  float cacheBlockRowColY = 0;  // min(rows, 10)
  float maxRowBall = 1.5f;
  float maxNumberRate = 1.2f;
  int maxRowNumber = 2;
};
// Lays out a field of height gameHeight with the emitter topOffset below its top and the floor
// bottomOffset (plus inset) above its bottom.
FieldLayout LayOut(float gameHeight, float topOffset, float bottomOffset, float inset);
// The same from a grid height alone, for the tuning.
void Tune(FieldLayout& layout, float gridHeight);

// The centre of a cell in the coordinates of the blocks' parent, which sits at the grid's bottom edge.
engine::Vec2 CellCentre(const FieldLayout& layout, float column, float row, bool halfRow);

// One piece of a new row.
struct NewPiece {
  enum class Kind { Block, Prop };
  Kind kind = Kind::Block;
  int column = 0;
  int type = 0;  // block shape or pick-up kind
  std::int64_t number = 0;
  bool halfRow = false;
};
// What the row generator needs of the game.
struct RowState {
  std::int64_t rollNumber = 0;  // rows so far, this one included
  int growBalls = 0;
  int controlBalls = 0;
  int liveProps = 0;
  int allBallLimit = 60;
};
// Draws row n's pieces, in scan order.
std::vector<NewPiece> DrawRow(const FieldLayout& layout, const RowState& state, engine::Random& random);

// The colour of a block's number, and of a skin's missing points and a history score.
engine::Color BlockColour(std::int64_t number);
engine::Color SkinPriceColour(int missing, engine::Color keep);
engine::Color ScoreColour(std::int64_t score);
engine::Color Hsv(float hue, float saturation, float value);
// A block's number as shown: whole below 1000, else one decimal with K, M or B.
std::string NumberLabel(std::int64_t number);
// Minutes ":" seconds, both two digits, minutes plain from 10 on.
std::string ClockText(float seconds);

// Degrees of a vector in [0, 360); and the unit vector at degrees.
float VectorDegrees(engine::Vec2 v);
engine::Vec2 DegreesVector(float degrees);

}  // namespace ball_drop
