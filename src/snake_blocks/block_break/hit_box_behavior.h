#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace snake_blocks {

class SnakeMovement;
class AutoDestroy;

// The hit box on every part of the block-break snake. Only the part that is the head acts on contacts:
// a block costs parts and scores, pick-ups switch on powers. Every part pulls food while the magnet runs.
class HitBoxBehavior : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  std::int64_t life = 0;      // the block's value after the chunk of the current hit
  std::int64_t setValue = 0;  // what the current hit takes

  // The head meets a block.
  void HitBlock(AutoDestroy& block);
  // The head enters a pick-up.
  void PickUp(engine::Object& other);
  bool IsHead() const;

  void OnCreate() override;
  void OnUpdate() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;

 private:
  void LoseHead();
  void HitByChunks(AutoDestroy& block);
  void KeepLabel();
  void PullFood();
};

}  // namespace snake_blocks
