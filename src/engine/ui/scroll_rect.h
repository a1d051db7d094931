#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_event.h"

namespace engine {

// What happens at the ends of a scroll view.
enum class ScrollMovement {
  Unrestricted,
  Elastic,  // the content can be pulled past an end and springs back
  Clamped,  // the content stops at the ends
};

// A view of a content rect larger than itself: dragged, it follows the finger and then coasts and slows;
// the wheel moves it by lines. Its content is a direct child of its viewport, unscaled. It runs on real
// time, so it scrolls while the game is paused.
class ScrollRect : public Component, public PointerHandler {
 public:
  // The normalised position after every move: 0 at the left and bottom ends, 1 at the right and top.
  UiEvent<Vec2> onValueChanged;

  Object* Content() const { return m_content.Get(); }
  void SetContent(Object* content);
  // The rect that shows the content; the scroll view's own object unless set.
  Object& Viewport() const;
  void SetViewport(Object* viewport) { m_viewport = viewport; }
  bool Horizontal() const { return m_horizontal; }
  bool Vertical() const { return m_vertical; }
  void SetAxes(bool horizontal, bool vertical) { m_horizontal = horizontal, m_vertical = vertical; }
  ScrollMovement Movement() const { return m_movement; }
  void SetMovement(ScrollMovement movement) { m_movement = movement; }
  // Seconds the content takes to spring back into place.
  void SetElasticity(float seconds) { m_elasticity = seconds; }
  void SetInertia(bool inertia) { m_inertia = inertia; }
  // The fraction of its speed that coasting content keeps after one second.
  void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
  // Interface units moved by one line of the wheel.
  void SetWheelStep(float units) { m_wheelStep = units; }

  // Units a second the content coasts at.
  Vec2 Velocity() const { return m_velocity; }
  void StopMovement() { m_velocity = {}; }
  bool IsDragging() const { return m_dragging; }

  Vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  // Moves the content so that the view shows this fraction of it; 1 on the vertical axis is the top.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  unsigned PointerEventsTaken() const override { return kPointerDrag | kPointerWheel; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min;
    Vec2 max;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to be back inside its ends if it were moved by delta.
  Vec2 Offset(Vec2 delta) const;
  void SetNormalizedAxis(int axis, float value);
  void MoveContent(Vec2 anchoredPosition);
  void NotifyIfMoved();

  Ref<Object> m_content;
  Ref<Object> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
  ScrollMovement m_movement = ScrollMovement::Elastic;
  float m_elasticity = 0.1f;
  bool m_inertia = true;
  float m_decelerationRate = 0.135f;
  float m_wheelStep = 60;
  Vec2 m_velocity;
  bool m_dragging = false;
  Vec2 m_pointerStart;
  Vec2 m_contentStart;
  Vec2 m_previousPosition;
  Vec2 m_notifiedPosition;
  bool m_hasNotified = false;
};

}  // namespace engine
