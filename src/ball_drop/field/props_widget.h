#pragma once
#include <array>

#include "ball_drop/field/widget.h"

namespace engine {
struct TriggerContact;
}

namespace ball_drop {

// A pick-up: an extra ball, or a ball that doubles (or splits when already double).
class PropsWidget : public Widget {
 public:
  enum class PropsType { DOUBLE = 0, EXTRA_DOT = 1 };

  std::array<engine::Ref<engine::Object>, 2> gos;  // the look of each kind
  PropsType mType = PropsType::DOUBLE;
  engine::Vec2 mColRow;
  bool isHalfRow = false;
  engine::Vec2 targetPos;
  engine::Vec2 velocity;
  bool isActive = true;

  void GotoTarget(engine::Vec2 colRow, engine::Vec2 pos);
  void UpdateType(PropsType newType);
  // Shrinks away after delayTim and clears itself; it no longer acts.
  void PlayGoneScale(float delayTim);
  void PlayBornScale();

  void Clear(bool isRemove) override;
  void InvokeUpdate(float tim) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace ball_drop
