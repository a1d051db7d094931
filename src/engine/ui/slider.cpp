/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle or
 * setting an image's fill amount. Value changes, from code or the pointer, pass through Set, which
 * fits the value, redraws and then tells listeners if it differs. The pointer works in fractions
 * of the track, which SetNormalizedValue turns into values.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  // Fits the value to the new range: 80 becomes 50 when the maximum drops from 100 to 50, and
  // listeners are told.
  Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  m_wholeNumbers = whole;
  Set(m_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  m_direction = direction;
  ShowValue();
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::Fit(float value) const {
  // The ends may be given in either order, and Clamp needs the lower one first.
  float lo = std::fmin(m_min, m_max), hi = std::fmax(m_min, m_max);
  if (!std::isfinite(value)) value = lo;  // a value that is not a number would stick the bar
  value = Clamp(value, lo, hi);
  return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  float fitted = Fit(value);
  bool changed = fitted != m_value;
  m_value = fitted;
  // Runs even for an unchanged value, since the range may have changed: 5 moves from the middle to
  // a quarter when 0..10 becomes 0..20. Listeners come last and find the value stored and drawn.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(GetEngine(), m_value);
}

float Slider::NormalizedValue() const {
  if (m_max == m_min) return 0;
  // A range that runs downwards works too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
  return Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(Lerp(m_min, m_max, Clamp01(fraction)));
}

void Slider::SetFillRect(Object* fill) {
  m_fill = fill;
  ShowValue();
}

void Slider::SetHandleRect(Object* handle) {
  m_handle = handle;
  ShowValue();
}

void Slider::SetFillImage(Image* image) {
  m_fillImage = image;
  ShowValue();
}

bool Slider::Reversed() const {
  return m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
}

bool Slider::Vertical() const {
  return m_direction == SliderDirection::BottomToTop || m_direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
  float n = NormalizedValue();
  int axis = Vertical() ? 1 : 0;
  auto along = [axis](Vec2 v, float value) {
    (axis ? v.y : v.x) = value;
    return v;
  };
  if (Object* fill = m_fill.Get(); fill && fill->Rect()) {
    // At 0.25 the fill spans 0 to 0.25 of its parent along the axis, or 0.75 to 1 when reversed;
    // across the axis it spans the whole.
    Vec2 min = along({0, 0}, Reversed() ? 1 - n : 0), max = along({1, 1}, Reversed() ? 1 : n);
    fill->Rect()->SetAnchors(min, max);
  }
  if (Object* handle = m_handle.Get(); handle && handle->Rect()) {
    float at = Reversed() ? 1 - n : n;
    handle->Rect()->SetAnchors(along({0, 0}, at), along({1, 1}, at));
  }
  if (Image* image = m_fillImage.Get()) image->SetFillAmount(n);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // The value jumps to the pointer on the press itself, so a tap without a drag sets it.
  FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The track is the area the handle or the fill moves in, else the slider itself.
  Object* track = &GetObject();
  // The parent is measured because the handle and the fill change with the value, and a pointer
  // read against them would chase its own result.
  if (Object* handle = m_handle.Get(); handle && handle->Parent() && handle->Parent()->Rect())
    track = handle->Parent();
  else if (Object* fill = m_fill.Get(); fill && fill->Parent() && fill->Parent()->Rect())
    track = fill->Parent();
  if (!track->Rect()) return;
  Rect rect = track->Rect()->LocalRect();
  Vec2 local = event.LocalIn(*track);
  float length = Vertical() ? rect.h : rect.w;
  if (length <= 0) return;
  // On a track 200 wide starting at x -100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed. Past the ends SetNormalizedValue clamps the fraction, so the value holds there.
  float t = Vertical() ? (local.y - rect.y) / length : (local.x - rect.x) / length;
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

}  // namespace engine
