#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

class Row;
class Brick;
class PlusBonus;
class Coin;
class HorizontalBonus;
class VerticalBonus;
class BounceBonus;

// One cell of a row: what it holds, and its removal.
class RowObject : public engine::Component {
 public:
  enum class ObjectType {
    BRICK = 0,
    PLUS = 1,
    COIN = 2,
    HORIZONTALBONUS = 3,
    VERTICALBONUS = 4,
    BOUNCEBONUS = 5,
    NONE = 6
  };

  engine::Ref<Row> parentRow;
  engine::Ref<Brick> brickComponent;
  engine::Ref<PlusBonus> plusComponent;
  engine::Ref<Coin> coinComponent;
  engine::Ref<HorizontalBonus> horizontalBonusComponent;
  engine::Ref<VerticalBonus> verticalBonusComponent;
  engine::Ref<BounceBonus> bounceBonusComponent;
  ObjectType objectType = ObjectType::NONE;
  bool hasToBeDestroyedAtNextRowMoveDown = false;

  // Leaves its row's list and is destroyed with everything on it.
  void DestroySelf();
  // The enclosing row, found at the first frame or now.
  Row* EnclosingRow();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace ball_shooter
