#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ricochet/data/player.h"

namespace engine {
class Text;
class Button;
class Image;
class ScrollRect;
class Slider;
}  // namespace engine

namespace Ricochet {

// One stage button of the map: its number, stars, a lock or a highlight on the next stage to play, a frame
// that shows how far it is played, and an arrow towards the next button.
class StageColumn : public engine::Component {
 public:
  engine::Ref<engine::Text> m_stageNumber;
  engine::Ref<engine::Image> m_frameImage;
  std::vector<engine::Ref<engine::Object>> m_starImage;  // three
  // The frame's pictures: all three stars earned, open with stars still to earn, and locked.
  std::string m_clearedSprite, m_playingSprite, m_lockSprite;
  engine::Ref<engine::Object> m_lockGroup, m_clearedGroup, m_focusedObject;
  engine::Ref<engine::Object> m_arrowIndicator, m_arrowImage;
  engine::Ref<engine::Button> m_stageButton;
  std::function<void(std::int32_t)> OnSelectCallback;

  // Shows a stage; a tap on an unlocked one passes its number to the callback.
  void SetLevel(std::int32_t level, std::function<void(std::int32_t)> callback);
  void OnClick();
  std::int32_t Level() const { return m_level; }
  // The frame's picture for a stage that is open or not, with the stars earned on it.
  const std::string& FrameSprite(bool open, std::int32_t stars) const {
    return !open ? m_lockSprite : stars > 2 ? m_clearedSprite : m_playingSprite;
  }
  // The player's record of the stage when it was last shown, or null.
  const Player::Stage* ClearInfo() const { return m_clearInfo; }

  void OnCreate() override;

 private:
  void UpdateArrow();
  std::int32_t m_level = 0;
  const Player::Stage* m_clearInfo = nullptr;
};

// One row of the map's list.
struct StageListItemModel {
  enum class Mode : std::int32_t { Group = 0, Stage = 1, Cross = 2 };
  Mode m_mode = Mode::Stage;
  std::int32_t m_index = 0;  // the row number from the top
  std::string m_param;       // not used
};

// A row of the map: five stage buttons, or a block's star reward, or a crossing; its parts are found by
// name when the row is made.
class StageListItemViewsHolder : public engine::Component {
 public:
  static constexpr std::int32_t kGroupStages = 20;
  static constexpr std::int32_t kGroupStars = 3 * kGroupStages;

  StageListItemModel m_model;
  engine::Ref<engine::Object> m_stage, m_group, m_cross;
  engine::Ref<engine::Text> m_groupLabel, m_starLabel;
  engine::Ref<engine::Slider> m_starSlider;
  engine::Ref<engine::Button> m_claimButton;
  engine::Ref<engine::Object> m_rewardIndicator, m_claimedIndicator;
  // The five buttons, in the order of their names, so the template names them left to right.
  std::vector<engine::Ref<StageColumn>> m_stageColumns;

  // Shows a row of the map whose highest stage is top.
  void SetInfo(const StageListItemModel& model, std::int32_t top, const std::function<void(std::int32_t)>& callback);
  // The stars of stages first to first + 19 against the 60 they can earn, and the block's claim.
  void ApplyStarCollections(std::int32_t first);
  // The key under which a block's reward is kept as claimed.
  static std::string GroupKey(std::int32_t first);
  void OnClaim();

  void OnCreate() override;

 private:
  std::int32_t m_groupFirst = 0;
};

// The stage map: rows of five buttons winding from the highest stage at the top to stage 1 at the bottom.
class StageListAdapter : public engine::Component {
 public:
  // The row objects, top to bottom, made by the builder; as many as the longest map needs.
  std::vector<engine::Ref<StageListItemViewsHolder>> m_holders;
  engine::Ref<engine::ScrollRect> m_scroll;
  std::function<void(std::int32_t)> OnSelectCallback;
  std::vector<StageListItemModel> Data;
  std::vector<std::int32_t> m_rowList;

  // The highest stage the map shows: the catalogue's, down to a whole block of 20, so stage 1 is always on it.
  static std::int32_t TopStage(std::int32_t catalogueMax);
  // The stage a button shows, from its row (0 at the top) and column; 0 for none.
  static std::int32_t StageAt(std::int32_t top, std::int32_t row, std::int32_t column);
  // The rows of a map: four for each whole block of twenty stages.
  static std::vector<StageListItemModel> Rows(std::int32_t catalogueMax);
  // Shows every row again, from the catalogue and the record, and scrolls near the player's stage.
  void UpdateList();
  // Jumps to the row of a stage, with the row's end at the view's end.
  void ScrollToStage(std::int32_t stage);
  void OnStart() override;

 private:
  std::int32_t MaxLevel() const;
  void JumpToRow(std::int32_t row, bool alignEnd);
};

}  // namespace Ricochet
