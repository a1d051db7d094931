#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class Camera;
}
namespace QIB::Tween {
class Tweener;
}

namespace QIB::UI {

// A pooled pop-up shown at a spot of the board for a while. Release only marks it; its driver's next pass
// puts it back in the pool.
class Floating : public engine::Component {
 public:
  bool m_autoDisappear = true;
  float m_duration = 0;  // game seconds it lives when it disappears by time; 0: until it releases itself
  bool m_autoPlayTweener = true;

  // Shows it at a world position (units), replaying its tweens.
  virtual void Activate(engine::Vec2 position);
  virtual void Activate() { Activate({0, 0}); }
  // Marks it for the pool.
  virtual void Release() { m_isValid = false; }
  bool IsValid() const { return m_isValid; }
  // Whether a position lies within half the UI camera's view of its centre.
  bool IsInUICamera(engine::Vec2 position) const;
  // Drawn later the higher it sits: its world height, truncated.
  virtual int GetOrderValue() const;
  // Takes the depth the pop-up before it left, and returns the next one's.
  virtual int UpdateDepth(int depth) { return depth + 10; }
  virtual void ResetStatus() {}
  engine::Vec2 Position() const { return m_position; }

  void OnCreate() override;
  void OnLateUpdate() override;

 protected:
  // The place to stand for a world position.
  virtual engine::Vec2 CalcPosition(engine::Vec2 world) { return world; }
  engine::Vec2 m_position;
  engine::Ref<engine::Camera> m_uiCamera;
  float m_tweenDuration = 0;  // game seconds left
  std::vector<engine::Ref<Tween::Tweener>> m_tweenerArray;

 private:
  bool m_isValid = false;
};

}  // namespace QIB::UI
