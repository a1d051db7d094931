#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
class Button;
class Image;
class ScrollRect;
}  // namespace engine

namespace Ricochet {

// One stage button of the map: its number, stars, a lock, and a highlight on the next stage to play.
class StageColumn : public engine::Component {
 public:
  engine::Ref<engine::Text> m_stageNumber;
  std::vector<engine::Ref<engine::Object>> m_starImage;  // three
  engine::Ref<engine::Object> m_lockGroup, m_clearedGroup, m_focusedObject;
  engine::Ref<engine::Button> m_stageButton;

  // Shows a stage; a tap on an unlocked one passes its number to the callback.
  void SetLevel(std::int32_t level, std::function<void(std::int32_t)> callback);
  void OnClick();
  std::int32_t Level() const { return m_level; }

 private:
  std::int32_t m_level = 0;
  std::function<void(std::int32_t)> m_onSelect;
};

// The stage map: rows of five buttons winding from the highest stage at the top to stage 1 at the bottom.
class StageListAdapter : public engine::Component {
 public:
  // Rows of five columns each, top to bottom, made by the builder.
  std::vector<std::vector<engine::Ref<StageColumn>>> m_rows;
  engine::Ref<engine::ScrollRect> m_scroll;
  std::function<void(std::int32_t)> OnSelectCallback;

  // The highest stage the map shows: the catalogue's, down to a whole block of 20, so stage 1 is always on it.
  static std::int32_t TopStage(std::int32_t catalogueMax);
  // The stage a button shows, from its row (0 at the top) and column; 0 for none.
  static std::int32_t StageAt(std::int32_t top, std::int32_t row, std::int32_t column);
  // Shows every row again, from the catalogue and the record, and scrolls near the player's stage.
  void UpdateList();
  void OnStart() override;
};

}  // namespace Ricochet
