#pragma once
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rect and a handle and set by pressing or dragging
// along its track. The fill's and the handle's anchors follow the value.
class Image;

class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;

  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  // Sets the range; the value is kept inside it.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool whole);
  SliderDirection Direction() const { return m_direction; }
  void SetDirection(SliderDirection direction);

  float Value() const { return m_value; }
  // Clamped to the range and rounded when whole numbers are asked for; listeners hear of a change only.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  // The rect that grows with the value, stretched across its parent (the fill area).
  void SetFillRect(Object* fill);
  // The rect that moves along its parent (the handle area).
  void SetHandleRect(Object* handle);
  // An image whose fill amount shows the value as 0..1 of the range: a ring that empties, say.
  void SetFillImage(Image* image);

  unsigned PointerEventsTaken() const override { return kPointerPress | kPointerDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnCreate() override { ShowValue(); }

 private:
  void Set(float value, bool notify);
  float Fit(float value) const;
  void FollowPointer(const PointerEvent& event);
  void ShowValue();
  bool Reversed() const;
  bool Vertical() const;

  float m_min = 0;
  float m_max = 1;
  float m_value = 0;
  bool m_wholeNumbers = false;
  SliderDirection m_direction = SliderDirection::LeftToRight;
  Ref<Object> m_fill;
  Ref<Object> m_handle;
  Ref<Image> m_fillImage;
};

}  // namespace engine
