/*
 * Feeds a recycling list from a callback and tracks which row indices are in view. Init clears the
 * former contents, hooks the scroll event, sets up the list and then fills it through ResetNum.
 * Scrolling afterwards only updates the index range; binding rows is left to the list.
 */
#include "ball_drop/screens/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"

namespace ball_drop {

engine::RecyclingList* ListView::List() const {
  return GetObject().Get<engine::RecyclingList>();
}

float ListView::ViewHeight() const {
  if (!sr || !sr->Viewport().Rect()) return 0;
  return sr->Viewport().Rect()->Size().y;
}

void ListView::Init(int start, int dataNum, ItemShow itemShow) {
  // Comes before sr is replaced, because the old listener must be removed from the scroll rect it
  // was added to.
  Clear();
  engine::RecyclingList* list = List();
  sr = engine::Ref<engine::ScrollRect>(GetObject().Get<engine::ScrollRect>());
  if (!list || !sr) return;
  startIndex = start;
  onItemShow = std::move(itemShow);
  viewSize = ViewHeight();
  engine::Ref<ListView> self(*this);
  // The callbacks hold a reference they test on use, not a bare pointer, as they may be called
  // when this view is gone.
  m_listening = sr->onValueChanged.AddListener(*this, [self](engine::Vec2 pos) {
    if (self) self->OnScrollValueChange(pos);
  });
  engine::RecyclingListSetup setup;
  setup.row = child;
  setup.rowSize = childSize;
  setup.bind = [self](engine::Object& row, int index) {
    if (self && self->onItemShow) self->onItemShow(row, index);
  };
  list->Setup(std::move(setup));
  ResetNum(dataNum);
  list->ScrollTo(start);
  OnScrollValueChange(sr->NormalizedPosition());
}

void ListView::ResetNum(int num) {
  maxNum = std::max(num, 0);
  totalSize = childSize * static_cast<float>(maxNum);
  if (engine::RecyclingList* list = List()) list->SetCount(maxNum);
}

void ListView::OnScrollValueChange(engine::Vec2 pos) {
  if (childSize <= 0) return;
  // A y of 1 is the top. With 20 rows of 100 and a view of 500, y 0.5 gives offset 750 and rows 7
  // to 12. Content shorter than the view gives offset 0.
  float offset = std::max(0.0f, (1 - pos.y) * (totalSize - viewSize));
  minAllShowIndex = std::max(static_cast<int>(std::floor(offset / childSize)), 0);
  maxAllShowIndex = static_cast<int>(std::floor((offset + viewSize) / childSize));
}

void ListView::RefreshView(int index) {
  engine::RecyclingList* list = List();
  if (!list) return;
  // An index of -1 keeps the scroll position and only refreshes the rows.
  if (index != -1) list->ScrollTo(index);
  list->Refresh();
  if (sr) OnScrollValueChange(sr->NormalizedPosition());
}

void ListView::Clear() {
  maxNum = 0;
  totalSize = 0;
  StopListening();
  if (engine::RecyclingList* list = List()) list->SetCount(0);
}

void ListView::OnDestroy() {
  // The row copies go with the object.
  maxNum = 0;
  StopListening();
}

void ListView::StopListening() {
  if (sr && m_listening) sr->onValueChanged.RemoveListener(m_listening);
  // Zero means not listening, so Clear and OnDestroy can both come here.
  m_listening = 0;
}

}  // namespace ball_drop
