#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class WorldText;
class SpriteRenderer;
}  // namespace engine

namespace snake_blocks {

class SnakeMovement;

// A numbered block of the block-break field: its value, colour and shrinking, its side bars, and its
// break into a burst once the value is gone. Removed once it is 10 below the head.
class AutoDestroy : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  std::int64_t life = 0;        // the value; the block breaks at 0 or below
  float lifeForColor = 0;       // the value the colour is computed from
  std::int64_t blockLife1 = 0;  // the value it appeared with
  std::int64_t blockLife = 0;   // the value after the last chunked hit
  int maxLifeForRed = 30;       // values above it are pure red
  engine::Ref<engine::WorldText> thisTextMesh;
  std::vector<engine::Ref<engine::Object>> ToDestroy, ToUnparent;
  engine::Vec2 initialPos;
  bool dontMove = false;  // put back at its first place every frame

  // Shows the value on the label.
  void UpdateText();
  // Colour and scale from the value.
  void SetBoxColor();
  // Sets a value as a new block gets it.
  void SetValue(std::int64_t value);
  bool Broken() const { return m_broken; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  // Blocks laid on one another: the one on top gives way.
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactEnd(const engine::Contact& contact) override;

 private:
  engine::Routine SortSideBars();
  void Break();
  bool m_broken = false;
};

// Anything the block-break field leaves behind (a side bar, a pick-up): removed 10 below the head.
class AutoDestroyBar : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace snake_blocks
