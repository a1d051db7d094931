#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/player.h"
#include "ricochet/data/rows.h"
#include "ricochet/screens/subscene.h"

namespace engine {
class Button;
class Text;
struct AudioClip;
}  // namespace engine

namespace Ricochet {

class ItemInstanceInfo;
class ItemRequiredInfo;
class ShipInfo;
class ShipListAdapter;
class SpaceShip;
class UIHangar;

// The hangar's scene side: the shown ship flies in above its anchor while the camera is zoomed in, and the
// one it replaces flies out.
class HangarSubscene : public Subscene {
 public:
  engine::Ref<engine::Object> m_shipAnchor;

  void OnActive(QIB::UI::ArgumentList arguments) override;
  void OnInactive() override;
  // Shows a ship of a type: the row of rowId, or the type's first grade when rowId is empty.
  SpaceShip* ActivateShip(const std::string& typeId, const std::string& rowId);
  SpaceShip* Shown() const { return m_spaceShip.Get(); }
  std::size_t FlyingOut() const { return m_leaving.size(); }

 private:
  engine::Routine FlyOut(engine::Ref<engine::Object> ship);
  void Release(engine::Object* ship);
  engine::Ref<UIHangar> m_hangarHud;
  engine::Ref<SpaceShip> m_spaceShip;
  // Ships flying out, released when their flight ends or the hangar closes, whichever comes first.
  std::vector<engine::Ref<engine::Object>> m_leaving;
};

// "Hangar": the ship cards, the shown ship with its skill pattern, and building, upgrading and boarding.
class UIHangar : public QIB::UI::UILayer {
 public:
  using InstantiateShip = std::function<SpaceShip*(const std::string& typeId, const std::string& rowId)>;

  engine::Ref<ItemInstanceInfo> m_itemInstanceInfo;  // owned parts of the shown ship
  engine::Ref<engine::Object> m_advertisingButton;
  engine::Ref<engine::Text> m_adValueText;
  engine::Ref<ShipInfo> m_shipInfo;
  engine::Ref<ShipListAdapter> m_shipListAdapter;
  engine::Ref<engine::Object> m_buildGroup, m_buildAdIndicator;
  engine::Ref<engine::Button> m_buildButton;
  engine::Ref<ItemRequiredInfo> m_buildItemInfo;
  engine::Ref<engine::Object> m_boardingGroup;
  engine::Ref<engine::Button> m_boardingButton, m_playButton;
  engine::Ref<engine::Object> m_upgradeGroup, m_upgradeAdIndicator;
  engine::Ref<engine::Button> m_upgradeButton;
  engine::Ref<ItemRequiredInfo> m_upgradeItemInfo;
  InstantiateShip InstantiateShipDelegate;
  const engine::AudioClip* m_completedSfx = nullptr;  // a ship built, upgraded or boarded

  void OnBoarding();
  void OnBuild();
  void OnUpgrade();
  void OnShop();
  void OnHome();
  void OnPlay();
  void OnAdvertising();
  void OpenPartsStore() {}
  bool Back() override;

  // Shows a ship row: the scene places it and the screen follows.
  void SetSpaceShip(const std::shared_ptr<const Data::Ship>& row);
  void OnSelected(std::int32_t index, const std::shared_ptr<const Data::Ship>& ship);
  void UpdateInfo();
  SpaceShip* ShownShip() const { return m_spaceShip.Get(); }

 protected:
  void OnOpen() override;

 private:
  engine::Routine ShowCurrentLater();
  // The owned record of the shown ship's type, looked up afresh.
  Player::Launcher* Owned() const;
  // The row the player would build or upgrade to next; null at the last grade.
  const Data::Ship* NextStep() const;
  void Build();
  void Upgrade(const Data::Ship& next);
  void Notify(const std::string& text, bool raw);
  std::shared_ptr<const Data::Ship> m_shownRow;
  engine::Ref<SpaceShip> m_spaceShip;
  std::int32_t m_shipIndex = -1;
  bool m_advertised = false;
};

}  // namespace Ricochet
