#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

class Row;

// Builds the rows: seven cells, each drawn at random as nothing, a brick, a half brick or a pick-up.
class RowsGenerator : public engine::Component, public SingleInstance<RowsGenerator> {
 public:
  enum class RowObjectType {
    empty = 0,
    brick = 1,
    halfBrick = 2,
    plusBonus = 3,
    horizontalBouns = 4,
    verticalBonus = 5,
    bounceBonus = 6,
    coinBonus = 7
  };

  int numberOfBrickPerRow = 7;
  float spaceBetweenEachBrick = 0.05f;  // world units between cells and beside the walls
  engine::Vec2 calculatedBrickScale;    // given to every cell
  int brickSpawnProbability = 35;
  int halfBrickSpawnProbability = 65;
  int plusBonusSpawnProbability = 79;
  int horizontalBonusSpawnProbability = 87;
  int verticalBonusSpawnProbability = 92;
  int bounceBonusSpawnProbability = 94;
  int coinBonusSpawnProbability = 97;
  int totalprob = 100;

  // Builds one row at the top of the field.
  Row& GenerateRow();
  // Adds a one-cell row holding a bouncer at x = 0 and height y, world units.
  void SpawnBounceBonusAtCenterX(float y);
  // The side of one cell, world units.
  float brickSideSize() const;
  // The kind for a draw r of 0..totalprob-1: the first threshold r exceeds, from the rarest down.
  RowObjectType GetObjectTypeToSpawn(int r) const;
  // The template that makes a kind, or null for empty.
  static const char* TemplateOf(RowObjectType kind);

  void OnCreate() override;

 private:
  // s / b: the "Brick" template's horizontal scale over its picture's world width.
  float MeasureBrick() const;
  engine::Object& MakeCell(RowObjectType kind, Row& row, engine::Vec2 at);
};

}  // namespace ball_shooter
