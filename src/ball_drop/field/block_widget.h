#pragma once
#include <cstdint>

#include "ball_drop/field/widget.h"

namespace engine {
class SpriteRenderer;
class WorldText;
class Transform;
struct Contact;
struct AudioClip;
}  // namespace engine

namespace ball_drop {

// A numbered block: each hit takes one (two for a double ball) and scores; at 0 it bursts.
class BlockWidget : public Widget {
 public:
  enum class BlockType { SQUARE = 0, CIRCLE = 1, TRIANGLE = 2, PENTAGON = 3 };

  BlockType mType = BlockType::SQUARE;
  engine::Ref<engine::SpriteRenderer> mSprite;
  engine::Ref<engine::WorldText> labNum;
  engine::Ref<engine::Object> shape;  // the turned part: sprite and collider
  engine::Vec2 mColRow;               // column, row
  std::int64_t number = 1;
  bool isHalfRow = false;
  engine::Vec2 targetPos;  // field units in the blocks' parent
  engine::Vec2 velocity;   // the glide's smoothing state
  const engine::AudioClip* collideSound = nullptr;

  void GotoTarget(engine::Vec2 colRow, engine::Vec2 pos);
  void UpdateNumber(std::int64_t newNumber);
  // Shakes the shape for 1 s: the block is near the top.
  void PlaySwing(float delayTim);
  void PlayScale();
  // What a hit by a ball does: the score it adds and the number left. Vibration and sound aside.
  struct HitResult {
    std::int64_t score;
    std::int64_t number;
  };
  static HitResult Hit(std::int64_t number, bool doubleBall);

  void Clear(bool isRemove) override;
  void InvokeUpdate(float tim) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnContactBegin(const engine::Contact& contact) override;
};

// Moves current towards target with a critically damped spring of smoothTime seconds, at most maxSpeed a
// second, over dt; velocity carries its state between calls.
engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float maxSpeed, float dt);
// One step over dt of a field piece gliding to its place in the field; the blocks and props of a row glide
// alike, so that a row arrives together.
void GlideToPlace(engine::Transform& piece, engine::Vec2 place, engine::Vec2& velocity, float dt);

}  // namespace ball_drop
