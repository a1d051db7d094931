/*
 * Moves a content rect behind a viewport in answer to drags, the wheel, inertia and direct
 * requests. Drag and wheel events set the content's anchored position at once, while OnLateUpdate
 * springs it back, coasts it and measures the speed a release will carry on with. Offset is the
 * shared rule for the ends: it gives the correction that brings the content back inside, and each
 * caller decides how much of it to apply. NotifyIfMoved compares positions, so a move made from
 * outside is reported at the next late update that runs with time passing.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"

namespace engine {

namespace {

// Moves current towards target like a critically damped spring of the given time; speed is kept between
// calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // A time of zero would divide by zero below.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // The polynomial approximates e to the power x, so decay stays between 0 and 1 however long the
  // frame is and a slow frame cannot blow the spring up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {  // overshot
    output = target;
    speed = 0;
  }
  return output;
}

// Pulling past an end moves the content less and less, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  // A view without size would divide by zero below.
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  // In a view of 400, a pull of 100 shows as about 48 and one of 1000 as about 232.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Returns a reference so that per-axis loops can write through it; 0 is x, anything else y.
float& Axis(Vec2& v, int axis) {
  return axis ? v.y : v.x;
}

}  // namespace

void ScrollRect::SetContent(Object* content) {
  m_content = content;
  // The starting position counts as already reported, so setting content raises no event by
  // itself.
  m_hasNotified = content && content->Rect();
  if (m_hasNotified) m_notifiedPosition = content->Rect()->AnchoredPosition();
}

Object& ScrollRect::Viewport() const {
  Object* viewport = m_viewport.Get();
  return viewport ? *viewport : GetObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* rect = Viewport().Rect();
  Rect local = rect ? rect->LocalRect() : Rect{};
  return {local.Min(), local.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Object* content = m_content.Get();
  // Without content the bounds equal the view's, so no end is passed and there is no room to
  // scroll.
  if (!content || !content->Rect()) return ViewBounds();
  // The content's corners in the viewport's space.
  Affine toView = Viewport().GetTransform().WorldMatrix().Inverse() * content->GetTransform().WorldMatrix();
  Rect local = content->Rect()->LocalRect();
  Vec2 corners[4] = {local.Min(), {local.x + local.w, local.y}, local.Max(), {local.x, local.y + local.h}};
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
  for (Vec2 corner : corners) {
    Vec2 p = toView.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as the view's size, grown about its pivot, so a short list rests
  // at its top.
  Bounds view = ViewBounds();
  Vec2 pivot = content->Rect()->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // Content 150 tall in a view of 400 lacks 250. With its pivot at the top (y 1) all of that is
    // added below, so the top edge keeps its place.
    float missing = (Axis(view.max, axis) - Axis(view.min, axis)) - (Axis(hi, axis) - Axis(lo, axis));
    if (missing > 0) {
      Axis(lo, axis) -= missing * Axis(pivot, axis);
      Axis(hi, axis) += missing * (1 - Axis(pivot, axis));
    }
  }
  return {lo, hi};
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset;
  if (m_movement == ScrollMovement::Unrestricted) return offset;
  Bounds view = ViewBounds(), content = ContentBounds();
  // The delta is a change of anchored position added to bounds in viewport space; the two agree
  // because the content is an unscaled direct child of the viewport.
  Vec2 min = content.min + delta, max = content.max + delta;
  if (m_horizontal) {
    if (min.x > view.min.x)
      offset.x = view.min.x - min.x;
    else if (max.x < view.max.x)
      offset.x = view.max.x - max.x;
  }
  if (m_vertical) {
    // Content pulled 30 below the view's top gives 30, the way back up. As the bounds are at least
    // the view's size, a gap at one end rules out one at the other.
    if (max.y < view.max.y)
      offset.y = view.max.y - max.y;
    else if (min.y > view.min.y)
      offset.y = view.min.y - min.y;
  }
  return offset;
}

void ScrollRect::MoveContent(Vec2 position) {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  Vec2 now = content->Rect()->AnchoredPosition();
  // An axis that does not scroll keeps its position whatever the caller worked out for it.
  if (!m_horizontal) position.x = now.x;
  if (!m_vertical) position.y = now.y;
  if (!(position == now)) content->Rect()->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  m_dragging = true;
  // Grabbing content that still coasts stops it.
  m_velocity = {};
  // From where the press began, so the content stays under the finger through the drag threshold.
  m_pointerStart = event.PressLocalIn(Viewport());
  m_contentStart = content->Rect()->AnchoredPosition();
  OnDrag(event);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  Object* content = m_content.Get();
  // Drag events are ignored until OnBeginDrag has found content, and again after OnDisable.
  if (!m_dragging || !content || !content->Rect()) return;
  // Measured from the drag's start, not added to the current position, so the resistance applied
  // below does not build up from event to event.
  Vec2 position = m_contentStart + (event.LocalIn(Viewport()) - m_pointerStart);
  Vec2 offset = Offset(position - content->Rect()->AnchoredPosition());
  // The position is first put right at the end, then an elastic view lets part of the pull back
  // out. Pulled 100 too far right in a view of 400, offset is -100 and RubberDelta gives about
  // -48, so the content rests about 48 past the end.
  position += offset;
  if (m_movement == ScrollMovement::Elastic) {
    Bounds view = ViewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.max.x - view.min.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.max.y - view.min.y);
  }
  MoveContent(position);
  NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  m_dragging = false;
}

void ScrollRect::OnWheel(const PointerEvent& event) {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  // A turn away from the user shows what lies above (or to the left): the content moves down.
  Vec2 delta = m_vertical ? Vec2{0, -event.wheel} : Vec2{event.wheel, 0};
  Vec2 position = content->Rect()->AnchoredPosition() + delta * m_wheelStep;
  // The wheel stops at the ends even in an elastic view. Three lines at a step of 60 ask for 180;
  // with 50 left above, the correction is 130 and the content moves 50.
  if (m_movement != ScrollMovement::Unrestricted) position += Offset(position - content->Rect()->AnchoredPosition());
  m_velocity = {};
  MoveContent(position);
  NotifyIfMoved();
}

void ScrollRect::OnLateUpdate() {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  float dt = GetEngine().GetTime().unscaledDeltaTime;
  // The measured speed below divides by dt.
  if (dt <= 0) return;
  Vec2 position = content->Rect()->AnchoredPosition();
  Vec2 offset = Offset({});
  if (!m_dragging && (!(offset == Vec2{}) || !(m_velocity == Vec2{}))) {
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(m_velocity, axis);
      if (m_movement == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
        float at = Axis(position, axis);
        // The spring takes over the coasting speed, so content flung past an end slows, turns and
        // returns without a jerk.
        Axis(position, axis) = SmoothDamp(at, at + Axis(offset, axis), speed, m_elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (m_inertia) {
        // Raising the rate to dt makes coasting independent of the frame rate: at 0.135, a speed
        // of 1000 falls to 135 after one second in however many steps.
        speed *= std::pow(m_decelerationRate, dt);
        // Decay alone only approaches zero; this cut lets the content come to rest.
        if (std::fabs(speed) < 1) speed = 0;
        Axis(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (m_movement == ScrollMovement::Clamped) position += Offset(position - content->Rect()->AnchoredPosition());
    MoveContent(position);
  }
  if (m_dragging && m_inertia) {
    Vec2 measured = (content->Rect()->AnchoredPosition() - m_previousPosition) / dt;
    // Blends in part of each frame's speed, a sixth at 60 frames a second and all of it from a
    // tenth of a second up, so one uneven frame before the release does not decide the coasting
    // speed.
    m_velocity = Lerp(m_velocity, measured, std::min(1.0f, dt * 10));
  }
  if (!m_horizontal) m_velocity.x = 0;
  if (!m_vertical) m_velocity.y = 0;
  // Recorded outside drags too, so the first frame of a drag does not measure older movement.
  m_previousPosition = content->Rect()->AnchoredPosition();
  NotifyIfMoved();
}

void ScrollRect::OnDisable() {
  // Stops a view that is enabled again from coasting on or waiting for the end of an old drag.
  m_dragging = false;
  m_velocity = {};
}

void ScrollRect::NotifyIfMoved() {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  Vec2 now = content->Rect()->AnchoredPosition();
  bool first = !m_hasNotified;
  m_hasNotified = true;
  if (!first && now == m_notifiedPosition) return;
  // Stored before the listeners run, so one that leads back here without moving the content
  // returns above instead of recursing.
  m_notifiedPosition = now;
  if (!first) onValueChanged.Invoke(GetEngine(), NormalizedPosition());  // where it starts is no move
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds view = ViewBounds(), content = ContentBounds();
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float room = (Axis(content.max, axis) - Axis(content.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    float shown = Axis(view.min, axis) - Axis(content.min, axis);
    // Content of 1000 in a view of 400 has room for 600; with 300 hidden below the low edge the
    // result is 0.5. Pulled past an end it leaves the range 0 to 1. Without room the division is
    // avoided and the answer is one end or the other.
    Axis(result, axis) = room > 0.001f ? shown / room : (shown > 0 ? 1.0f : 0.0f);
  }
  return result;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Object* content = m_content.Get();
  if (!content || !content->Rect()) return;
  Bounds view = ViewBounds(), content_ = ContentBounds();
  float room = (Axis(content_.max, axis) - Axis(content_.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
  float wanted = Axis(view.min, axis) - value * room;  // where the content's low edge must be
  float shift = wanted - Axis(content_.min, axis);
  if (std::fabs(shift) < 0.001f) return;
  Vec2 position = content->Rect()->AnchoredPosition();
  Axis(position, axis) += shift;
  // Bypasses MoveContent, so an axis that dragging cannot move can still be set here.
  content->Rect()->SetAnchoredPosition(position);
  Axis(m_velocity, axis) = 0;
  NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  // The axes are applied in turn, so listeners can be called twice, the first time with the old
  // vertical position.
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedAxis(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedAxis(1, y);
}

}  // namespace engine
