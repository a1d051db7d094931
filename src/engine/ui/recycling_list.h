#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {

class ScrollRect;

enum class ListAxis { Vertical, Horizontal };

// The rows of a list that a view of viewSize units shows at offset units from the list's start: first and
// last index, inclusive; empty (last < first) when none.
struct RowRange {
  int first = 0;
  int last = -1;
  bool Contains(int index) const { return index >= first && index <= last; }
  int Count() const { return last >= first ? last - first + 1 : 0; }
};
RowRange VisibleRows(float offset, float viewSize, float rowSize, float spacing, float padding, int count);

// How a recycling list makes and fills its rows.
struct RecyclingListSetup {
  Template row;                            // made once per row object that is ever needed at once
  float rowSize = 100;                     // interface units along the list's axis
  float spacing = 0;                       // between rows
  float padding = 0;                       // before the first row and after the last
  ListAxis axis = ListAxis::Vertical;      // vertical lists run top down, horizontal ones left to right
  std::function<void(Object&, int)> bind;  // fills a row object for a data index
};

// A scroll view of many rows that keeps only the row objects it shows: rows that scroll out are hidden and
// bound again to the indices that scroll in. It sits beside a ScrollRect whose content it sizes.
class RecyclingList : public Component {
 public:
  // Sets the list up; the scroll view beside it must have its content set.
  void Setup(RecyclingListSetup setup);
  int Count() const { return m_count; }
  // Sets the number of rows and binds the visible ones again.
  void SetCount(int count);
  // Binds every visible row again, after the data changed.
  void Refresh();
  // Scrolls so that the row starts the view, as far as the ends allow.
  void ScrollTo(int index);
  // The rows shown now.
  RowRange Visible() const { return m_shown; }
  // The row object showing an index, or null when that row is not shown.
  Object* RowAt(int index) const;
  // Row objects made so far, shown or spare.
  int RowObjects() const { return static_cast<int>(m_rows.size()); }

  void OnLateUpdate() override { Update(false); }

 private:
  struct Row {
    Ref<Object> object;
    int index = -1;
  };
  ScrollRect* Scroll() const;
  float Offset() const;
  float ViewSize() const;
  float ContentSize() const;
  void SizeContent();
  void Update(bool rebindAll);
  void Place(Object& row, int index) const;

  RecyclingListSetup m_setup;
  int m_count = 0;
  std::vector<Row> m_rows;
  RowRange m_shown;
};

}  // namespace engine
