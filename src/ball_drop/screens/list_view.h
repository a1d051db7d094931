#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace engine {
class RecyclingList;
class ScrollRect;
}  // namespace engine

namespace ball_drop {

// The game's vertical list of many rows on a scroll view: the recycling list beside it keeps only the row
// copies in view and binds each, through onItemShow, to the data index it comes to show.
class ListView : public engine::Component {
 public:
  using ItemShow = std::function<void(engine::Object& row, int index)>;

  engine::Template child;  // the row, made once per copy
  ItemShow onItemShow;
  int maxNum = 0;
  int minAllShowIndex = 0, maxAllShowIndex = -1;
  engine::Ref<engine::ScrollRect> sr;
  int startIndex = 0;
  float childSize = 100;  // row height
  float viewSize = 0;
  float totalSize = 0;

  // Starts the list over with dataNum rows, scrolled so that startIndex starts the view.
  void Init(int startIndex, int dataNum, ItemShow onItemShow);
  // Shows every row in view again, after scrolling to index unless it is -1.
  void RefreshView(int index);
  void ResetNum(int maxNum);
  // The rows in view at a normalised scroll position (y 1 at the top).
  void OnScrollValueChange(engine::Vec2 pos);
  void Clear();

  void OnDestroy() override;

 private:
  engine::RecyclingList* List() const;
  float ViewHeight() const;
  void StopListening();
  int m_listening = 0;
};

}  // namespace ball_drop
