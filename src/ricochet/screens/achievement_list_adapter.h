#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "ricochet/data/data_enums.h"
#include "ricochet/data/player.h"

namespace engine {
class RecyclingList;
}

namespace Ricochet {

class AchievementInfo;

// The goals of one category as a scrolling list: claimable ones first, then those in progress by how far
// along they are, then untouched ones, and claimed ones last. Only the rows in view exist; those that scroll
// out show the goals that scroll in.
class AchievementListAdapter : public engine::Component {
 public:
  engine::Ref<engine::RecyclingList> m_list;  // beside the scroll view it fills
  float m_rowHeight = 150;                    // from one row's top to the next one's
  float m_rowSpacing = 10;                    // of that, the gap below a row
  engine::Template m_rowTemplate;             // a row: an AchievementInfo on its root
  // Given the entry of a row whose claim button was tapped.
  std::function<void(Player::Achievement&)> OnClaimCallback;

  // Shows another category; refills at once when the list is already on screen.
  void SetCategory(AchievementCategory category);
  AchievementCategory Category() const { return m_category; }
  void UpdateList();
  // The goals listed, in order, and the rows in view.
  const std::vector<const Data::Achievement*>& Goals() const { return m_goals; }
  std::vector<AchievementInfo*> Rows() const;

  // Whether goal a goes before goal b, given their entries (either may be missing).
  static bool Before(const Data::Achievement& a, const Player::Achievement* ea, const Data::Achievement& b,
                     const Player::Achievement* eb);

  void OnStart() override;

 private:
  void Bind(engine::Object& row, int index);
  AchievementCategory m_category = AchievementCategory::Unknown;
  std::vector<const Data::Achievement*> m_goals;
  bool m_started = false;
};

}  // namespace Ricochet
