/*
 * Probes the cell's own object at creation to settle what it holds, and on removal takes the cell
 * out of its row before destroying it.
 */
#include "ball_shooter/field/row_object.h"

#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/row.h"

namespace ball_shooter {

void RowObject::OnCreate() {
  // The last content present decides the kind, in this order.
  objectType = ObjectType::NONE;
  engine::Object& object = GetObject();
  brickComponent = object.Get<Brick>();
  if (brickComponent) objectType = ObjectType::BRICK;
  plusComponent = object.Get<PlusBonus>();
  if (plusComponent) objectType = ObjectType::PLUS;
  coinComponent = object.Get<Coin>();
  if (coinComponent) objectType = ObjectType::COIN;
  horizontalBonusComponent = object.Get<HorizontalBonus>();
  if (horizontalBonusComponent) objectType = ObjectType::HORIZONTALBONUS;
  verticalBonusComponent = object.Get<VerticalBonus>();
  if (verticalBonusComponent) objectType = ObjectType::VERTICALBONUS;
  bounceBonusComponent = object.Get<BounceBonus>();
  if (bounceBonusComponent) objectType = ObjectType::BOUNCEBONUS;
}

void RowObject::OnStart() {
  parentRow = GetObject().GetInParent<Row>();
}

// An empty reference is looked up again, so a cell removed before its OnStart has run still finds
// its row.
Row* RowObject::EnclosingRow() {
  if (!parentRow) parentRow = GetObject().GetInParent<Row>();
  return parentRow.Get();
}

// The list entry goes while this cell still exists to be matched; a cell outside any row is simply
// destroyed.
void RowObject::DestroySelf() {
  if (Row* row = EnclosingRow()) row->Remove(*this);
  GetObject().Destroy();
}

}  // namespace ball_shooter
