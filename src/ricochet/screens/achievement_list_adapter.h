#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ricochet/data/data_enums.h"
#include "ricochet/data/player.h"

namespace engine {
class ScrollRect;
}

namespace Ricochet {

class AchievementInfo;

// The goals of one category as a scrolling list: claimable ones first, then those in progress by how far
// along they are, then untouched ones, and claimed ones last. Rows are made once and reused.
class AchievementListAdapter : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> m_scroll;
  engine::Ref<engine::Object> m_content;  // the rows' parent, as tall as the rows it holds
  float m_rowHeight = 150;
  // Makes one row under the content; set by the screen's builder.
  std::function<AchievementInfo&(engine::Object& content)> m_makeRow;
  // Given the entry of a row whose claim button was tapped.
  std::function<void(Player::Achievement&)> OnClaimCallback;

  // Shows another category; refills at once when the list is already on screen.
  void SetCategory(AchievementCategory category);
  AchievementCategory Category() const { return m_category; }
  void UpdateList();
  // The rows on show, in order.
  std::vector<AchievementInfo*> Rows() const;

  // Whether goal a goes before goal b, given their entries (either may be missing).
  static bool Before(const Data::Achievement& a, const Player::Achievement* ea, const Data::Achievement& b,
                     const Player::Achievement* eb);

  void OnStart() override;

 private:
  AchievementCategory m_category = AchievementCategory::Unknown;
  std::vector<engine::Ref<AchievementInfo>> m_rows;
  std::size_t m_shown = 0;
  bool m_started = false;
};

}  // namespace Ricochet
