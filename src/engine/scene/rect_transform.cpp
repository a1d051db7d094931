/*
 * Turns anchors, pivot, offset and size into a rectangle and a local position. Sizes are worked
 * out afresh on each call, climbing the parents up to a root or a parent without a rectangle.
 * Apply moves this object only, so children need their own Apply after its size changes.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  Object* parent = m_owner.Parent();
  if (parent && parent->Rect()) return parent->Rect()->LocalRect();
  return {0, 0, 0, 0};
}

// Anchors that lie apart add their share of the parent's size: under a parent 800 wide, anchors 0
// to 1 and a size delta of -20 give 780, and a pivot of 0.5 puts the left edge at -390.
Rect RectTransform::LocalRect() const {
  Vec2 size = m_isRoot ? m_rootSize : m_sizeDelta;
  if (!m_isRoot) {
    Rect parent = ParentRect();
    size += Scale(m_anchorMax - m_anchorMin, parent.Size());
  }
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Apply() {
  if (m_isRoot) return;
  Rect parent = ParentRect();
  Vec2 low = parent.Min() + Scale(m_anchorMin, parent.Size());
  Vec2 high = parent.Min() + Scale(m_anchorMax, parent.Size());
  Vec2 place = Lerp(low, high, 0) + Scale(high - low, m_pivot) + m_anchoredPosition;
  Transform& transform = m_owner.GetTransform();
  if (!(transform.LocalPosition() == place)) transform.SetLocalPositionRaw(place);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  m_owner.PropertySet(Animated::Position);
  SetAnchoredPositionRaw(position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
  m_owner.PropertySet(Animated::Size);
  SetSizeDeltaRaw(size);
}

void RectTransform::SetAnchoredPositionRaw(Vec2 position) {
  m_anchoredPosition = position;
  Apply();
}

void RectTransform::SetSizeDeltaRaw(Vec2 size) {
  m_sizeDelta = size;
  Apply();
}

// Solves LocalRect for the size delta: a width of 200 under a parent 800 wide with anchors 0 to 1
// stores -600.
void RectTransform::SetSize(Vec2 size) {
  Rect parent = ParentRect();
  SetSizeDelta(size - Scale(m_anchorMax - m_anchorMin, parent.Size()));
}

// Insets of 10 left and 30 right store a width delta of -40 and an x offset of -10, since the
// centre moves by half the difference.
void RectTransform::Fill(float left, float bottom, float right, float top) {
  m_anchorMin = {0, 0};
  m_anchorMax = {1, 1};
  m_pivot = {0.5f, 0.5f};
  m_sizeDelta = {-(left + right), -(bottom + top)};
  m_anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
  Apply();
}

void RectTransform::SetRootSize(Vec2 size) {
  m_isRoot = true;
  m_rootSize = size;
}

Rect RectTransform::WorldBounds() const {
  Rect local = LocalRect();
  const Affine& world = m_owner.GetTransform().WorldMatrix();
  // A rotation can make any corner the outermost, so all four are transformed before taking the
  // extremes.
  Vec2 corners[4] = {world.Apply(local.Min()), world.Apply({local.x + local.w, local.y}), world.Apply(local.Max()),
                     world.Apply({local.x, local.y + local.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
