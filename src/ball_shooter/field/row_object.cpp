#include "ball_shooter/field/row_object.h"

#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/row.h"

namespace ball_shooter {

void RowObject::OnCreate() {
  // The last content present decides the kind, in this order.
  objectType = ObjectType::NONE;
  engine::Object& object = GetObject();
  if ((brickComponent = object.Get<Brick>())) objectType = ObjectType::BRICK;
  if ((plusComponent = object.Get<PlusBonus>())) objectType = ObjectType::PLUS;
  if ((coinComponent = object.Get<Coin>())) objectType = ObjectType::COIN;
  if ((horizontalBonusComponent = object.Get<HorizontalBonus>())) objectType = ObjectType::HORIZONTALBONUS;
  if ((verticalBonusComponent = object.Get<VerticalBonus>())) objectType = ObjectType::VERTICALBONUS;
  if ((bounceBonusComponent = object.Get<BounceBonus>())) objectType = ObjectType::BOUNCEBONUS;
}

void RowObject::OnStart() {
  parentRow = GetObject().GetInParent<Row>();
}

Row* RowObject::EnclosingRow() {
  if (!parentRow) parentRow = GetObject().GetInParent<Row>();
  return parentRow.Get();
}

void RowObject::DestroySelf() {
  if (Row* row = EnclosingRow()) row->Remove(*this);
  GetObject().Destroy();
}

}  // namespace ball_shooter
