#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace ball_drop {

class Game;

// A piece of the field. It joins the field's scaled update bus while enabled.
class Widget : public engine::Component {
 public:
  engine::Vec2 mPos;  // the position last set through UpdatePosition, field units
  engine::Ref<Game> game;

  // Hides the piece; destroys it when isRemove, else returns it to its pool.
  virtual void Clear(bool isRemove) { (void)isRemove; }
  // One frame of the field, seconds of scaled time.
  virtual void InvokeUpdate(float tim) { (void)tim; }
  // Sets the local position and keeps mPos.
  void UpdatePosition(engine::Vec2 position);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ball_drop
