/*
 * Fits its object to a width that CornerWidth derives from the parent's width, writing only values
 * that differ.
 */
#include "ball_drop/screens/corner_fit.h"

#include "ball_drop/field/canvas_fit.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace ball_drop {

void CornerFit::Fit() {
  engine::Object* parent = GetObject().Parent();
  engine::RectTransform* rect = GetObject().Rect();
  if (!parent || !parent->Rect() || !rect) return;
  engine::Vec2 size{CornerWidth(parent->Rect()->Size().x), 0};
  // Both x anchors coincide, so SizeDelta's x is the full width; the y anchors span the parent, so
  // 0 means its height.
  if (rect->AnchorMin() != engine::Vec2{0.5f, 0}) rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

}  // namespace ball_drop
