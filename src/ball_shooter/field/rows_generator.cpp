/*
 * Fills rows with randomly drawn cells, sized so that a fixed number of them and their gaps span
 * the field. At creation it measures one throwaway brick to find the scale that every cell then
 * gets. GenerateRow places a row object, draws a kind for each column and has MakeCell build it
 * from its template and list it in the row. It leaves adding the row to the manager's list to its
 * caller, while SpawnBounceBonusAtCenterX adds its own row.
 */
#include "ball_shooter/field/rows_generator.h"

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/shooting/game_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace ball_shooter {

// The walls and the "Brick" template should be in place by now: without GameBounds the width falls
// back to 5.6, and without Prefabs the scale is the bare cell side.
void RowsGenerator::OnCreate() {
  Register(*this);
  const float scale = brickSideSize() * MeasureBrick();
  calculatedBrickScale = {scale, scale};
}

// A brick made far off the field shows how wide its picture is at the scale it is made with; every cell is
// then scaled so that a brick spans one cell, whatever the picture's own size.
float RowsGenerator::MeasureBrick() const {
  Prefabs* prefabs = Prefabs::instance();
  if (!prefabs) return 1;
  engine::Object& probe = prefabs->Instantiate("Brick");
  probe.GetTransform().SetPosition({10000, 10000});
  const float s = probe.GetTransform().LossyScale().x;
  const auto* sprite = probe.Get<engine::SpriteRenderer>();
  // A picture 2 units wide at scale 0.5 gives b = 1 and a result of 0.5; times a side of 0.743
  // that is a scale of 0.371, which draws the brick 0.743 wide.
  const float b = sprite ? sprite->LocalBounds().w * s : 0;
  probe.Destroy();
  return b > 0 ? s / b : 1;
}

float RowsGenerator::brickSideSize() const {
  GameBounds* bounds = GameBounds::instance();
  const float width = bounds ? bounds->GetWidth() : 5.6f;
  return (width - spaceBetweenEachBrick * static_cast<float>(numberOfBrickPerRow + 1)) /
         static_cast<float>(numberOfBrickPerRow);
}

// The thresholds must rise from brick to coin, or a kind is never reached. The comparison is
// strict, so with the default values 0 to 35 is empty, 36 to 65 a brick, 66 to 79 a half brick,
// and only 98 and 99 a coin.
RowsGenerator::RowObjectType RowsGenerator::GetObjectTypeToSpawn(int r) const {
  if (r > coinBonusSpawnProbability) return RowObjectType::coinBonus;
  if (r > bounceBonusSpawnProbability) return RowObjectType::bounceBonus;
  if (r > verticalBonusSpawnProbability) return RowObjectType::verticalBonus;
  if (r > horizontalBonusSpawnProbability) return RowObjectType::horizontalBouns;
  if (r > plusBonusSpawnProbability) return RowObjectType::plusBonus;
  if (r > halfBrickSpawnProbability) return RowObjectType::halfBrick;
  if (r > brickSpawnProbability) return RowObjectType::brick;
  return RowObjectType::empty;
}

const char* RowsGenerator::TemplateOf(RowObjectType kind) {
  switch (kind) {
    case RowObjectType::brick:
      return "Brick";
    case RowObjectType::halfBrick:
      return "HalfBrick";
    case RowObjectType::plusBonus:
      return "PlusBonus";
    case RowObjectType::horizontalBouns:
      return "HorizontalBonus";
    case RowObjectType::verticalBonus:
      return "VerticalBonus";
    case RowObjectType::bounceBonus:
      return "BounceBonus";
    case RowObjectType::coinBonus:
      return "Coin";
    case RowObjectType::empty:
      break;
  }
  return nullptr;
}

// The kind must not be empty, which has no template. The position is in world units although the
// cell is a child of the row.
engine::Object& RowsGenerator::MakeCell(RowObjectType kind, Row& row, engine::Vec2 at) {
  engine::Object& cell = Prefabs::instance()->Instantiate(TemplateOf(kind), &row.GetObject());
  cell.GetTransform().SetLocalScale(calculatedBrickScale);
  cell.GetTransform().SetPosition(at);
  if (auto* content = cell.Get<RowObject>()) row.rowObjects.emplace_back(content);
  return cell;
}

Row& RowsGenerator::GenerateRow() {
  const float side = brickSideSize(), gap = spaceBetweenEachBrick;
  GameBounds* bounds = GameBounds::instance();
  const engine::Vec2 corner = bounds ? bounds->topLeftCorner() : engine::Vec2{-2.8f, 3.9f};
  engine::Object& object = Prefabs::instance()->Instantiate("Row", &GetObject());
  engine::Transform& transform = object.GetTransform();
  const float y = corner.y - side * 0.5f - gap;
  Row& row = *object.Get<Row>();
  // The row is placed before it has cells; moving it afterwards would carry its children off their
  // columns.
  row.PlaceAt({transform.Position().x, y});
  for (int i = 0; i < numberOfBrickPerRow; ++i) {
    const RowObjectType kind = GetObjectTypeToSpawn(GetEngine().GetRandom().Range(0, totalprob));
    if (kind == RowObjectType::empty) continue;
    // With the fallback corner at x = -2.8 and the default sizes, the first centre is about -2.379
    // and the seventh 2.379, so the row is centred on the field.
    const float x = gap + (corner.x + side * 0.5f) + (side + gap) * static_cast<float>(i);
    MakeCell(kind, row, {x, y});
  }
  return row;
}

void RowsGenerator::SpawnBounceBonusAtCenterX(float y) {
  engine::Object& object = Prefabs::instance()->Instantiate("Row", &GetObject());
  Row& row = *object.Get<Row>();
  MakeCell(RowObjectType::bounceBonus, row, {0, y});
  if (RowsManager* manager = RowsManager::instance()) manager->rows.emplace_back(row);
}

}  // namespace ball_shooter
