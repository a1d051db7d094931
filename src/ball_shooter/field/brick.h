#pragma once
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace ball_shooter {

class RowObject;

// A numbered brick: it starts at the turn number, loses one a hit, shrinks and fades with it, and breaks
// at zero for one point.
class Brick : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::WorldText> lifeText;
  int life = 0;        // the number shown
  int _totallife = 0;  // the number at its first frame
  float _scalex = 0;   // its full horizontal scale
  engine::Ref<RowObject> rowObject;

  // One hit; a brick at zero ignores it.
  void TakeDamage();
  // Sets the sprite and label colours for the current life and turn.
  void Recolour();

  void OnStart() override;
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  void setHalfBrickRotation();
  void ShowFullColours();
  engine::Color SpriteColour() const;
  engine::Color TextColour() const;
  engine::Routine Break();
  engine::Routine HitFlash();
  engine::RoutineId m_flash = 0;
};

}  // namespace ball_shooter
