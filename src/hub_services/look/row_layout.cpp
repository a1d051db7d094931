/*
 * Splits a row's width among its active children that have a rect. The result holds for the
 * children and width of the moment, so Arrange must run again when either changes.
 */
#include "hub_services/look/row_layout.h"

#include "engine/scene/rect_transform.h"

namespace hub_services::look {

void RowLayout::Arrange() {
  engine::Object& row = GetObject();
  int count = 0;
  for (const auto& child : row.Children())
    if (child->ActiveSelf() && child->Rect()) ++count;
  // Also keeps the division below from meeting a count of 0.
  if (count == 0 || !row.Rect()) return;
  float width = row.Rect()->Size().x;
  // Two children in a width of 624 with a gap of 24 get 300 each, centred at -162 and 162.
  float each = (width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
  float left = -width / 2;
  for (const auto& child : row.Children()) {
    if (!child->ActiveSelf() || !child->Rect()) continue;
    engine::RectTransform& rect = *child->Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({each, 0});
    rect.SetAnchoredPosition({left + each / 2, 0});
    left += each + gap;
  }
}

}  // namespace hub_services::look
