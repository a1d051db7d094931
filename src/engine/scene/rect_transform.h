#pragma once
#include "engine/support/math.h"

namespace engine {

class Object;

// The layout of an interface object inside its parent's rectangle: anchors and pivot are fractions of the
// parent's size, the rest interface units. Setting any of them places the object's transform at once.
class RectTransform {
 public:
  explicit RectTransform(Object& owner) : m_owner(owner) {}

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  Vec2 Pivot() const { return m_pivot; }
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 both) { SetAnchors(both, both); }
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  // Used by tweens, which must not end themselves by setting what they drive.
  void SetAnchoredPositionRaw(Vec2 position);
  void SetSizeDeltaRaw(Vec2 size);
  // Stretches over the whole parent with the given insets.
  void Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Sets the size along one axis as a fixed value, whatever the anchors.
  void SetSize(Vec2 size);

  // The rectangle in the object's own space: its pivot is at the origin.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  // The four corners in world (or canvas) units, after every parent's transform.
  Rect WorldBounds() const;
  // Places the transform again, after the parent's size changed.
  void Apply();
  // Set on the canvas root by its scaler: the rectangle is this size whatever the anchors.
  void SetRootSize(Vec2 size);

 private:
  Rect ParentRect() const;
  Object& m_owner;
  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition;
  Vec2 m_sizeDelta{100, 100};
  bool m_isRoot = false;
  Vec2 m_rootSize;
};

}  // namespace engine
