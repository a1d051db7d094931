#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/player.h"
#include "ricochet/data/rows.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine
namespace QIB::Tween {
class Tweener;
}

namespace Ricochet {

class SpaceShip;

// A ship: a card of the hangar's list, or the hangar's large view with the skill pattern.
class ShipInfo : public engine::Component {
 public:
  using SelectedCallback = std::function<void(std::int32_t, std::shared_ptr<const Data::Ship>)>;

  engine::Ref<engine::Text> m_nameText, m_descText, m_upgradeText, m_categoryText, m_skillNameText, m_abilityText;
  engine::Ref<engine::Image> m_categoryImage, m_image;
  std::vector<engine::Ref<engine::Object>> m_selectedIndicators;
  engine::Ref<engine::Object> m_lockCover, m_adFreeCover;
  std::vector<engine::Ref<engine::Object>> m_upgradeIndicator;  // one a grade
  std::vector<engine::Ref<engine::Image>> m_focusMarks;
  engine::Color m_focusedColor = engine::Color::White(), m_defaultColor = engine::Color::White();
  engine::Ref<engine::Object> m_skillMarksRoot;  // parent of the 99 pattern marks
  bool m_isInList = true;
  std::shared_ptr<const Data::Ship> Ship;

  void SetShip(std::shared_ptr<const Data::Ship> ship, std::int32_t index, SelectedCallback callback);
  void SetEntity(SpaceShip* ship);
  void OnSelected();
  // The player's launcher of this ship's type, looked up afresh: a build or an upgrade shows at once.
  Player::Launcher* Instance() const;
  void UpdateSkillMarks();
  // Shows everything again; a launcher change also refreshes the grade, since the owned record may be new.
  void UpdateInfo();
  void UpdateSelection();
  void UpdateTexts();
  const std::vector<engine::Ref<engine::Image>>& SkillMarks() const { return m_skillMarks; }
  std::int32_t Index() const { return m_index; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Color CategoryColour() const;
  std::vector<engine::Ref<engine::Image>> m_skillMarks;
  std::vector<engine::Ref<QIB::Tween::Tweener>> m_tweenerArray;
  std::int32_t m_index = -1;
  SelectedCallback OnSelectedCallback;
  engine::Ref<SpaceShip> m_shipEntity;
  Hearing m_hearing;
};

// Unused by the hangar; kept for a list of messages with pictures.
struct ShipListItemModel {
  std::string m_message;
  const engine::Sprite* m_sprite = nullptr;
};

class ShipListItemViewsHolder {
 public:
  engine::Ref<ShipInfo> m_shipInfo;
};

// The hangar's horizontal list of ships, one card a type in display order.
class ShipListAdapter : public engine::Component {
 public:
  // The ship shown in the hangar; every card compares its type with this one.
  static inline std::shared_ptr<const Data::Ship> Selected;
  std::vector<std::shared_ptr<const Data::Ship>> Data;
  ShipInfo::SelectedCallback OnSelectedCallback;
  std::vector<ShipListItemViewsHolder> m_cards;  // laid out by the template
  engine::Ref<engine::ScrollRect> m_scroll;

  // Loads the grade-1 row of every type and shows the cards.
  void UpdateList();
  // Scrolls so that the card at a position is centred, at once or over seconds.
  void ScrollTo(std::int32_t index, float seconds);
  void OnStart() override;
};

// One skill row, its name in a colour.
class SkillInfo : public engine::Component {
 public:
  engine::Ref<engine::Text> m_skillNameText, m_skillDescText;
  engine::Color m_color = engine::Color::White();
  std::shared_ptr<const Data::Skill> Skill;

  void SetSkill(std::shared_ptr<const Data::Skill> skill, engine::Color colour);
  void UpdateTexts();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Hearing m_hearing;
};

}  // namespace Ricochet
