/*
 * Runs a long scrolling list on a few row objects by handing those that leave the view to the
 * indices that enter it. Setup, SetCount and ScrollTo change the content's size or position;
 * Update reads the position back, asks VisibleRows which indices are in view and matches m_rows to
 * them. m_shown keeps the last window, so an Update that finds the same one ends early unless a
 * rebind is asked for. An index of -1 marks a spare row. Without content on the scroll view
 * nothing is sized or shown, so that has to be set before Setup.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

// With rows of 100, spacing 10, no padding and a view of 300 at offset 250, the stride is 110:
// first is floor(150 / 110) + 1 = 2 and last is floor(550 / 110) = 5. Row 5 starts exactly at the
// view's end, so last drops to 4.
RowRange VisibleRows(float offset, float viewSize, float rowSize, float spacing, float padding, int count) {
  float stride = rowSize + spacing;
  if (count <= 0 || stride <= 0 || viewSize <= 0) return {};
  // A row is shown while any of it is in view: from its start to its start plus rowSize.
  float start = offset - padding;
  int first = static_cast<int>(std::floor((start - rowSize) / stride)) + 1;
  int last = static_cast<int>(std::floor((start + viewSize) / stride));
  if (start + viewSize - static_cast<float>(last) * stride <= 0) --last;  // a row that only touches the end
  // An offset pulled past either end gives indices outside the data. Clamping one side of each may
  // leave last below first, which callers read as no rows.
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  return {first, last};
}

ScrollRect* RecyclingList::Scroll() const {
  return GetObject().Get<ScrollRect>();
}

void RecyclingList::Setup(RecyclingListSetup setup) {
  m_setup = std::move(setup);
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  bool vertical = m_setup.axis == ListAxis::Vertical;
  scroll->SetAxes(!vertical, vertical);
  RectTransform& rect = content->Rect() ? *content->Rect() : content->MakeRect();
  // The content starts at the view's top (or left) edge and grows down (or right).
  if (vertical) {
    // The anchors span the width, so SizeContent can leave the cross-axis size delta at zero.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
  }
  rect.SetAnchoredPosition({0, 0});
  SizeContent();
  Update(true);
}

float RecyclingList::ContentSize() const {
  if (m_count <= 0) return 0;
  // There is one gap fewer than rows: 3 rows of 100 with spacing 10 and padding 5 take 300 + 20 +
  // 10 = 330.
  return static_cast<float>(m_count) * m_setup.rowSize + static_cast<float>(m_count - 1) * m_setup.spacing +
         2 * m_setup.padding;
}

void RecyclingList::SizeContent() {
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (!content || !content->Rect()) return;
  float size = ContentSize();
  content->Rect()->SetSizeDelta(m_setup.axis == ListAxis::Vertical ? Vec2{0, size} : Vec2{size, 0});
}

float RecyclingList::Offset() const {
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (!content || !content->Rect()) return 0;
  Vec2 at = content->Rect()->AnchoredPosition();
  // Scrolling on moves the content up (y grows) or left (x falls), so the horizontal position is
  // negated to make both offsets grow towards the end.
  return m_setup.axis == ListAxis::Vertical ? at.y : -at.x;
}

float RecyclingList::ViewSize() const {
  ScrollRect* scroll = Scroll();
  if (!scroll || !scroll->Viewport().Rect()) return 0;
  Vec2 size = scroll->Viewport().Rect()->Size();
  return m_setup.axis == ListAxis::Vertical ? size.y : size.x;
}

void RecyclingList::SetCount(int count) {
  m_count = std::max(count, 0);
  SizeContent();
  // A shorter list must not leave the view past its end, showing no rows.
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  // The furthest offset that still fills the view. Cutting 10 rows of 100 to 4 in a view of 300
  // leaves room for 100, so an offset of 700 is pulled back to 100.
  float room = std::max(0.0f, ContentSize() - ViewSize());
  if (content && content->Rect() && Offset() > room) {
    scroll->StopMovement();
    content->Rect()->SetAnchoredPosition(m_setup.axis == ListAxis::Vertical ? Vec2{0, room} : Vec2{-room, 0});
  }
  Update(true);
}

void RecyclingList::Refresh() {
  Update(true);
}

void RecyclingList::ScrollTo(int index) {
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (!content || !content->Rect()) return;
  float room = std::max(0.0f, ContentSize() - ViewSize());
  // A negative index counts as the first row, and one near or past the end stops where the last
  // rows fill the view.
  float offset =
      Clamp(m_setup.padding + static_cast<float>(std::max(index, 0)) * (m_setup.rowSize + m_setup.spacing), 0.0f, room);
  scroll->StopMovement();
  content->Rect()->SetAnchoredPosition(m_setup.axis == ListAxis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
  // Brings the row objects up to date at once, so RowAt can find the target row without waiting
  // for the next late update.
  Update(false);
}

Object* RecyclingList::RowAt(int index) const {
  for (const Row& row : m_rows)
    if (row.index == index && row.object) return row.object.Get();
  return nullptr;
}

void RecyclingList::Place(Object& row, int index) const {
  RectTransform& rect = row.Rect() ? *row.Rect() : row.MakeRect();
  float start = m_setup.padding + static_cast<float>(index) * (m_setup.rowSize + m_setup.spacing);
  if (m_setup.axis == ListAxis::Vertical) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, m_setup.rowSize});
    rect.SetAnchoredPosition({0, -start});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({m_setup.rowSize, 0});
    rect.SetAnchoredPosition({start, 0});
  }
}

// Moving the window from 2..4 to 3..5 frees the object of row 2 and binds it to row 5, with
// nothing instantiated.
void RecyclingList::Update(bool rebindAll) {
  ScrollRect* scroll = Scroll();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  // Row objects can be destroyed from outside; their entries must go before the loops below
  // dereference them.
  std::erase_if(m_rows, [](const Row& row) { return !row.object; });
  RowRange wanted = VisibleRows(Offset(), ViewSize(), m_setup.rowSize, m_setup.spacing, m_setup.padding, m_count);
  if (!rebindAll && wanted.first == m_shown.first && wanted.last == m_shown.last) return;
  m_shown = wanted;
  // Rows that scrolled out become spare; those still in view keep their binding.
  for (Row& row : m_rows) {
    if (row.index >= 0 && !wanted.Contains(row.index)) row.index = -1;
    // Rows that stay in view are bound again here, and the loop below skips them, so one pass does
    // not bind a row twice.
    if (rebindAll && row.index >= 0 && m_setup.bind) {
      Object& object = *row.object;
      GetEngine().Guard("list row", [&] { m_setup.bind(object, row.index); });
    }
  }
  for (int index = wanted.first; index <= wanted.last; ++index) {
    if (RowAt(index)) continue;
    auto spare = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.index < 0; });
    if (spare == m_rows.end()) {
      m_rows.push_back({GetEngine().Instantiate(m_setup.row, content), -1});
      // push_back may move the vector's storage, so the iterator is taken afresh.
      spare = m_rows.end() - 1;
    }
    spare->index = index;
    Object& object = *spare->object;
    // The row is placed and active before bind runs, so the callback can rely on its rect.
    Place(object, index);
    if (!object.ActiveSelf()) object.SetActive(true);
    if (m_setup.bind) GetEngine().Guard("list row", [&] { m_setup.bind(object, index); });
  }
  // Hiding waits until spares have been handed out; otherwise a reused row would be switched off
  // and on again in the same pass.
  for (Row& row : m_rows)
    if (row.index < 0 && row.object->ActiveSelf()) row.object->SetActive(false);
}

}  // namespace engine
