#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace engine {
class WorldText;
}

namespace snake_blocks {

class GameController;

// The block-break snake: a container of numbered parts that climbs at a constant speed while a drag
// steers its head; up to 21 parts follow the one ahead. It ends the run when no part is left.
class SnakeMovement : public engine::Component {
 public:
  engine::Ref<GameController> GC;
  std::vector<engine::Ref<engine::Object>> BodyParts;  // head first
  int initialAmount = 5;
  float speed = 1;           // climb, units a second
  float rotationSpeed = 50;  // steering force per unit dragged
  float LerpTimeX = 0.5f;    // share of the gap across closed each frame
  float LerpTimeY = 0.3f;    // share of the gap upward, from speed
  const engine::Template* BodyTemplate = nullptr;
  engine::Ref<engine::WorldText> PartsAmountTextMesh;
  std::vector<engine::Color> Snakecolor;  // by the record's colour choice
  bool firstPart = true;
  engine::Vec2 mousePreviousPos, mouseCurrentPos;
  bool isPowerFinish = false;
  static constexpr int kFollowers = 21;

  // Makes the starting parts 0.1 s from now.
  void SpawnBodyParts();
  // After a continue: a new snake of the starting length where the last head was.
  void Rebuild();
  // One more part at the tail (the first at the start point).
  void AddBodyPart();
  // The head's transform, or null with no part.
  engine::Object* Head() const;
  // Parts are on their way, so an empty snake is not yet a lost run.
  bool PartsPending() const { return m_pending > 0; }
  // The colour of the chosen skin; a stored choice out of range is the first.
  engine::Color PartColour() const;
  // Removes a part from the list (it is destroyed by the caller).
  void DropPart(engine::Object& part);

  void OnCreate() override;
  void OnUpdate() override;

 protected:
  // Turns the head towards the drag; a variant may look ahead instead.
  virtual void Steer(engine::Object& head, float halfWidth);

 private:
  engine::Routine MakeParts(int count);
  void Move(engine::Object& head);
  void Follow();
  void Tint(engine::Object& part);
  void ShowCount();
  int m_pending = 0;
  engine::Vec2 m_startPoint;
  engine::Vec2 m_lastHead;
};

// The same snake without drag steering: it looks up each of the five column slots ahead of the head and
// does nothing with what it sees.
class SnakeMovement2 : public SnakeMovement {
 protected:
  void Steer(engine::Object& head, float halfWidth) override;
};

}  // namespace snake_blocks
