#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"
#include "engine/ui/pointer.h"

namespace engine {

// How a control shows that it is pressed or unusable.
enum class Transition { None, Tint, Scale, TintAndScale };

// The tints of a control's states, laid over its graphics' own colours.
struct StateColours {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.8f, 1};
  Color disabled{0.6f, 0.6f, 0.65f, 0.5f};  // dimmed and half seen through, so an unusable one looks it
};

// The base of every control: it can be made unusable, and it dips while pressed.
class Selectable : public Component, public PointerHandler {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  // Usable: interactable itself, enabled, and in no canvas group above that is not.
  bool IsInteractable() const;
  bool IsPressed() const { return m_pressed; }

  Transition GetTransition() const { return m_transition; }
  void SetTransition(Transition transition) { m_transition = transition; }
  StateColours& Colours() { return m_colours; }
  // The scale a pressed control is drawn at, about its pivot. Only the drawing dips: the control still
  // takes the pointer over its whole rect, so a release near its edge still clicks.
  float PressedScale() const { return m_pressedScale; }
  void SetPressedScale(float scale) { m_pressedScale = scale; }
  // The scale to draw the control and everything beneath it at now.
  float DrawnScale() const { return m_dipped ? m_pressedScale : 1; }
  // The tint laid over the control and everything beneath it now, so a caption added later dims too.
  Color StateTint() const { return m_tint; }

  unsigned PointerEventsTaken() const override { return kPointerPress; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // Shows the current state; the interface calls it every frame, so a canvas group's change shows too.
  void UpdateVisual();

  void OnDisable() override;

 private:
  enum class State { Normal, Pressed, Disabled };
  State Current() const;

  bool m_interactable = true;
  bool m_pressed = false;
  Transition m_transition = Transition::TintAndScale;
  StateColours m_colours;
  float m_pressedScale = 0.95f;
  Color m_tint = Color::White();
  State m_shown = State::Normal;
  bool m_applied = false;
  bool m_dipped = false;
};

}  // namespace engine
