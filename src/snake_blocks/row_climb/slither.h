#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace engine {
class RigidBody;
class WorldText;
class SpriteRenderer;
}  // namespace engine

namespace snake_blocks {

class Tail;
class Slither_Spawner;

// The head of a row-climb snake, the player's or the computer's. It climbs in physics steps, is steered by
// a drag (or by the computer's waypoints), records its path for its segments, loses a segment for each
// counted step of contact with a block, and dies and respawns when it has none left.
class Slither : public engine::Component {
 public:
  float move_speed = 3;          // climb, units a second
  int turn_speed = 50;           // steering force factor
  float vertex_distance = 0.2f;  // segment spacing along the path
  float level_speed = 1;         // this snake's climb multiplier
  int tail_size = 6;             // segments at the start
  const engine::Template* slither_part = nullptr;
  std::vector<engine::Ref<Tail>> tail_parts;  // nearest first
  std::vector<engine::Vec2> points;           // the recorded path, oldest first
  engine::Ref<engine::WorldText> tail_count;  // segments + 1
  engine::Vec2 head_pos;
  engine::Ref<engine::Object> cam, left, right;  // the camera and its two side limits
  engine::Ref<engine::RigidBody> body;
  engine::Vec2 old_pos, new_pos, delta;
  engine::Vec2 last_Pos;  // the head at the last frame
  bool spawning = false;  // dead, waiting to respawn
  bool isAI = false;
  bool isSingle = false;      // the single variant: a death ends the run
  bool isCustomized = false;  // wears the skin chosen in the skin menu
  bool even = false;
  int layer = 100;  // drawing order base
  // Computer steering.
  float speed = 1;
  engine::Vec2 old_guide;
  bool isCollided = false;
  bool new_way = false;

  void AddTail(int amount);
  void renew() { new_way = false; }
  // Forgets the oldest path point; every segment's place in the path moves down by one.
  void DropOldestPoint();
  int Segments() const { return static_cast<int>(tail_parts.size()); }
  // The colour its hit bursts take.
  engine::Color SkinColour() const;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactStay(const engine::Contact& contact) override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
  void OnDestroy() override;

 private:
  engine::Routine GrowAtStart();
  bool Frozen() const;
  void Climb(engine::Transform& head);
  void SteerByPointer(engine::Transform& head);
  void SteerByWaypoint(engine::Transform& head);
  void KeepInside(engine::Transform& head);
  void Contact(const engine::Contact& contact);
  void HitBlock(engine::Object& collider);
  void HitWall(const engine::Contact& contact);
  void LoseSegment();
  void Die(engine::Object& collider);
  Tail& MakeSegment(engine::Vec2 at, engine::Object& leader);
  void Look(engine::Object& segment, bool odd);
  void Order();
  void ShowCount(int value);
  engine::Object* HeadSprite() const;
  engine::Object* Label() const;
  Slither_Spawner* Spawner() const;
  int m_count = 1;  // what the label shows
};

}  // namespace snake_blocks
