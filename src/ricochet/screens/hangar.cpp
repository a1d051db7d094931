/*
 * Runs the hangar from two sides: a scene object that places the visible ship, and a HUD layer
 * that picks the row to show and what the player may do with it. The layer asks for a ship through
 * InstantiateShipDelegate, which the scene sets in OnActive. Selecting, building, upgrading and
 * boarding end in UpdateInfo, which works out groups, buttons and prices afresh from the player's
 * record. Delegates, message boxes and routines run later than the code that sets them up, so they
 * hold a Ref and look the object up again before using it.
 */
#include "ricochet/screens/hangar.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/camera_zoom.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/lobby_subscene.h"
#include "ricochet/screens/ship_info.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

using QIB::Table::TextTable;

namespace {

void Show(const engine::Ref<engine::Object>& object, bool visible) {
  if (engine::Object* live = object.Get()) live->SetActive(visible);
}
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  if (engine::Button* live = button.Get()) live->SetInteractable(usable);
}
void CountAdView() {
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::AD_VIEW, 1);
}
// Null means there is no offer: no configuration, an unknown type or a count of 0 or less. OnOpen
// hides the advertising button on null and OnAdvertising gives nothing. The pointer leads into the
// configuration, so callers don't own it.
const Data::Reward* HangarReward() {
  if (!ContentConfigure::IsValidInstance()) return nullptr;
  const Data::Reward& reward = ContentConfigure::Instance()->m_hangarAdReward;
  return reward.m_type == Data::RewardType::Unknown || reward.m_count <= 0 ? nullptr : &reward;
}

}  // namespace

void HangarSubscene::OnActive(QIB::UI::ArgumentList arguments) {
  Subscene::OnActive(std::move(arguments));
  // Cleared first, so a HUD of another type does not leave the previous hangar layer referenced.
  m_hangarHud = {};
  if (auto* hud = dynamic_cast<UIHangar*>(Hud())) {
    m_hangarHud = *hud;
    engine::Ref<HangarSubscene> self(this);
    // The layer stores this function and may call it after this object is gone; the Ref then
    // yields null and no ship is placed.
    hud->InstantiateShipDelegate = [self](const std::string& type, const std::string& row) -> SpaceShip* {
      HangarSubscene* live = self.Get();
      return live ? live->ActivateShip(type, row) : nullptr;
    };
  }
  const Player::Launcher* current = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  // Selected is shared by the list and its cards. Without a boarded ship it keeps its earlier
  // value.
  if (current && current->Reference) ShipListAdapter::Selected = current->Reference;
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 5, 2, engine::Ease::Linear);
}

void HangarSubscene::OnInactive() {
  Release(m_spaceShip ? &m_spaceShip->GetObject() : nullptr);
  m_spaceShip = {};
  // The flights end with this object's routines, so their ships go back to the pool here.
  for (auto& leaving : m_leaving)
    Release(leaving.Get());
  m_leaving.clear();
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 7, 2, engine::Ease::Linear);
  Subscene::OnInactive();
}

// The tweens are stopped before the ship goes to the pool; a flight still running would go on
// moving the instance after it is handed out again.
void HangarSubscene::Release(engine::Object* ship) {
  if (!ship) return;
  engine::KillTweens(*ship);
  QIB::ObjectPoolManager::DestroyWithPool(ship);
}

engine::Routine HangarSubscene::FlyOut(engine::Ref<engine::Object> ship) {
  if (engine::Object* live = ship.Get())
    engine::TweenLocalMoveY(*live, {.to = 15.0f, .seconds = 0.9f, .ease = engine::Ease::InCubic});
  // The flight takes 0.9 seconds, so after 1 second the ship has reached its height of 15 and can
  // be released.
  co_await engine::Seconds(1);
  auto found = std::find(m_leaving.begin(), m_leaving.end(), ship.Get());
  if (found == m_leaving.end()) co_return;  // already released by the closing hangar
  m_leaving.erase(found);
  Release(ship.Get());
}

SpaceShip* HangarSubscene::ActivateShip(const std::string& typeId, const std::string& rowId) {
  // The old ship is listed in m_leaving before its routine starts, since FlyOut releases just what
  // it finds there. It leaves even if the new row turns out to be missing, in which case the
  // anchor stays empty and the caller gets null.
  if (SpaceShip* shown = m_spaceShip.Get()) {
    engine::Ref<engine::Object> leaving(shown->GetObject());
    m_leaving.push_back(leaving);
    StartRoutine(FlyOut(leaving));
  }
  m_spaceShip = {};
  const Data::ShipTable* ships = Data::ShipTable::Instance();
  if (!ships) return nullptr;
  const Data::Ship* row = rowId.empty() ? ships->Find(typeId, 1) : ships->FindRow(rowId);
  engine::Object* instance = row ? ships->Instantiate(*row) : nullptr;
  SpaceShip* ship = instance ? instance->Get<SpaceShip>() : nullptr;
  if (!ship) return nullptr;
  ship->Initialize(ships->FindShared(row->m_id));
  instance->SetParent(m_shipAnchor.Get());
  // A pooled instance can still carry the pose of its last use, such as the height where it flew
  // out, so rotation, position and scale are set again. It starts at -15 and rises to 0, while the
  // ship it replaces climbs towards 15, so both move upwards.
  instance->GetTransform().SetLocalRotation(0);
  instance->GetTransform().SetLocalPosition({0, -15});
  instance->GetTransform().SetLocalScale(1);
  engine::TweenLocalMoveY(*instance, {.to = 0.0f, .seconds = 1, .ease = engine::Ease::OutCubic});
  m_spaceShip = *ship;
  EventMessenger::Broadcast(Message::UpdateLauncher);
  return ship;
}

void UIHangar::OnOpen() {
  UILayer::OnOpen();
  if (engine::Text* text = m_adValueText.Get()) {
    const Data::Reward* reward = HangarReward();
    text->SetText(engine::Format("x{0}", reward ? reward->m_count : 0));
  }
  // Once the reward is taken the button is left alone, so reopening the layer does not bring it
  // back.
  if (m_advertisingButton && !m_advertised) m_advertisingButton->SetActive(HangarReward() != nullptr);
  if (ShipListAdapter* list = m_shipListAdapter.Get()) {
    engine::Ref<UIHangar> self(this);
    // The callback is set before UpdateList, so the list has it by the time it refreshes its
    // cards.
    list->OnSelectedCallback = [self](std::int32_t index, const std::shared_ptr<const Data::Ship>& ship) {
      if (UIHangar* live = self.Get()) live->OnSelected(index, ship);
    };
    list->UpdateList();
  }
  StartRoutine(ShowCurrentLater());
}

engine::Routine UIHangar::ShowCurrentLater() {
  // SetSpaceShip places a ship just when InstantiateShipDelegate is set, and
  // HangarSubscene::OnActive sets it. If it were still empty after this wait, the panel would fill
  // in but no ship would fly in.
  co_await engine::Seconds(0.1f);
  const Player::Launcher* current = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  if (!current || !current->Reference) co_return;
  SetSpaceShip(current->Reference);
  if (ShipListAdapter* list = m_shipListAdapter.Get()) list->ScrollTo(m_shipIndex, 0);
  EventMessenger::Broadcast(Message::UpdateLauncher);
}

// The lookup goes by type and not by row, because an upgrade changes the row of a launcher while
// its type stays the same.
Player::Launcher* UIHangar::Owned() const {
  return m_shownRow && PlayerManager::Record() ? PlayerManager::FindLauncher(m_shownRow->m_type) : nullptr;
}

// For a ship not yet owned the next step is the shown row itself, so its m_requiredCount is the
// price of building. For an owned ship it is the following grade, whose m_requiredCount is the
// price of upgrading. OnBuild reads the shown row directly, which comes to the same.
const Data::Ship* UIHangar::NextStep() const {
  if (!m_shownRow) return nullptr;
  const Player::Launcher* owned = Owned();
  if (!owned) return m_shownRow.get();
  return owned->Reference ? owned->Reference->GetNextGrade() : nullptr;
}

void UIHangar::SetSpaceShip(const std::shared_ptr<const Data::Ship>& row) {
  if (!row) return;
  // The row is stored before UpdateInfo runs, because Owned and NextStep start from it. The old
  // ship is dropped before the delegate is called, so a failed placement leaves null and not the
  // ship that is flying out.
  m_shownRow = row;
  m_shipIndex = row->m_alignment;
  ShipListAdapter::Selected = row;
  m_spaceShip = {};
  if (InstantiateShipDelegate)
    if (SpaceShip* ship = InstantiateShipDelegate(row->m_type, row->m_id)) m_spaceShip = *ship;
  UpdateInfo();
}

void UIHangar::UpdateInfo() {
  if (!m_shownRow) return;
  Player::Launcher* owned = Owned();
  // Upgrade leaves m_shownRow at the row it was, so the owned record's row comes first; otherwise
  // the panel would go on showing the old grade.
  std::shared_ptr<const Data::Ship> shown = owned && owned->Reference ? owned->Reference : m_shownRow;
  if (ShipInfo* info = m_shipInfo.Get()) {
    info->SetShip(shown, -1, {});
    info->SetEntity(m_spaceShip.Get());
  }
  const Player::Launcher* current = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  const bool flying = owned && current && current->m_typeId == owned->m_typeId;
  Show(m_buildGroup, !owned);
  Show(m_boardingGroup, owned != nullptr);
  if (owned) {
    const bool upgradable = owned->m_upgrade < Data::MAX_UPGRADE;
    SetUsable(m_upgradeButton, upgradable);
    if (!upgradable) Show(m_upgradeAdIndicator, false);
    // Boarding and playing share one place: the boarded ship offers play, another owned ship
    // offers boarding.
    if (m_boardingButton) m_boardingButton->GetObject().SetActive(!flying);
    if (m_playButton) m_playButton->GetObject().SetActive(flying);
  } else {
    SetUsable(m_upgradeButton, false);
    Show(m_upgradeAdIndicator, false);
  }
  if (ItemInstanceInfo* parts = m_itemInstanceInfo.Get()) parts->SetItem(m_shownRow->m_requiredItem);
  const Data::Ship* next = NextStep();
  // From here one path serves both cases, with the references choosing the build or the upgrade
  // widgets.
  engine::Ref<engine::Object>& indicator = owned ? m_upgradeAdIndicator : m_buildAdIndicator;
  engine::Ref<ItemRequiredInfo>& widget = owned ? m_upgradeItemInfo : m_buildItemInfo;
  if (!owned && m_upgradeItemInfo) m_upgradeItemInfo->GetObject().SetActive(false);
  // NextStep returns the shown row for a ship not owned, so this branch is for an owned one, such
  // as a ship at its last grade.
  if (!next) {
    SetUsable(owned ? m_upgradeButton : m_buildButton, false);
    Show(indicator, false);
    if (widget) widget->GetObject().SetActive(false);
    return;
  }
  if (!owned) SetUsable(m_buildButton, true);
  // A count of 0 or less shows the free tag in place of the parts. OnBuild and OnUpgrade test the
  // same limit and then count an ad view where they would take parts.
  const bool free = next->m_requiredCount <= 0;
  Show(indicator, free);
  if (ItemRequiredInfo* required = widget.Get()) {
    required->GetObject().SetActive(!free);
    auto* items = Data::GetTable<Data::ItemTable>();
    if (!free) required->SetItem(items ? items->FindShared(next->m_requiredItem) : nullptr, next->m_requiredCount);
  }
}

void UIHangar::OnSelected(std::int32_t index, const std::shared_ptr<const Data::Ship>& ship) {
  // Pressing the card of the ship already shown does nothing; otherwise it would fly out and in
  // again.
  if (!ship || (m_shownRow && m_shownRow->m_type == ship->m_type)) return;
  if (ShipListAdapter* list = m_shipListAdapter.Get()) list->ScrollTo(index, 0.5f);
  const Player::Launcher* owned = PlayerManager::Record() ? PlayerManager::FindLauncher(ship->m_type) : nullptr;
  // A card may carry another grade than the one owned, so the player's own row is preferred.
  SetSpaceShip(owned && owned->Reference ? owned->Reference : ship);
}

// With raw false the text is a key, such as "ship_build_completed"; with raw true it is a finished
// sentence, as Upgrade passes after formatting.
void UIHangar::Notify(const std::string& text, bool raw) {
  if (m_completedSfx)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_completedSfx);
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("Noti", QIB::UI::MakeArguments(text, raw));
}

void UIHangar::OnBoarding() {
  Player::Launcher* owned = Owned();
  if (!owned) return;
  PlayerManager::SetLauncher(owned->m_typeId);
  UpdateInfo();
  Notify("ship_boarding_completed", false);
  EventMessenger::Broadcast(Message::UpdateLauncher);
  PlayerManager::Save();
}

// Callers must have made sure that a row is shown, that it is not owned and that its price is
// settled; nothing is checked here.
void UIHangar::Build() {
  PlayerManager::AddLauncher(m_shownRow->m_type);
  PlayerManager::Save();
  UpdateInfo();
  Notify("ship_build_completed", false);
  EventMessenger::Broadcast(Message::UpdateLauncher);
}

void UIHangar::OnBuild() {
  if (!m_shownRow || Owned() || !PlayerManager::Record()) return;
  const Data::Ship& row = *m_shownRow;
  if (row.m_requiredCount <= 0) {
    Build();
    CountAdView();
    PlayerManager::Save();
    return;
  }
  engine::Ref<UIHangar> self(this);
  if (PlayerManager::IsConsumableItem(row.m_requiredItem, row.m_requiredCount)) {
    QIB::UI::UiManag::MessageBox(
        "noti", "ship_build_guide", [] {}, "no",
        [self] {
          // The answer comes later, when the layer may be gone, another ship shown or this one
          // built, so the state is read again and the price taken from the row shown now.
          UIHangar* live = self.Get();
          if (!live || !live->m_shownRow || live->Owned()) return;
          const Data::Ship& wanted = *live->m_shownRow;
          // Paying comes before building, so a failed payment leaves the player without the ship
          // and without a loss.
          if (!PlayerManager::ConsumeItem(wanted.m_requiredItem, wanted.m_requiredCount)) return;
          live->Build();
        },
        "yes");
    return;
  }
  QIB::UI::UiManag::MessageBox(
      "noti", "not_enough_item_to_build",
      [self] {
        if (UIHangar* live = self.Get()) live->OpenPartsStore();
      },
      "ok");
}

void UIHangar::Upgrade(const Data::Ship& next) {
  Player::Launcher* owned = Owned();
  if (!owned) return;
  // The pointer owned is read again below, so this call must change the record in place and not
  // move it.
  PlayerManager::UpgradeLauncher(owned->m_typeId, next.m_id);
  PlayerManager::Save();
  // The ship on screen takes its new row where it stands; it does not fly out as it does on a
  // selection.
  if (SpaceShip* ship = m_spaceShip.Get()) ship->Initialize(owned->Reference);
  UpdateInfo();
  Notify(TextTable::FormattedLocalize("ship_upgrade_completed", owned->m_upgrade), true);
  EventMessenger::Broadcast(Message::UpdateLauncher);
}

void UIHangar::OnUpgrade() {
  if (!Owned() || !PlayerManager::Record()) return;
  const Data::Ship* next = NextStep();
  if (!next) return;
  if (next->m_requiredCount <= 0) {
    Upgrade(*next);
    CountAdView();
    return;
  }
  engine::Ref<UIHangar> self(this);
  if (PlayerManager::IsConsumableItem(next->m_requiredItem, next->m_requiredCount)) {
    QIB::UI::UiManag::MessageBox(
        "noti", "ship_upgrade_guide", [] {}, "no",
        [self] {
          UIHangar* live = self.Get();
          // The next grade is worked out again when the player agrees, so an upgrade made
          // meanwhile is not bought twice from an old row.
          const Data::Ship* wanted = live ? live->NextStep() : nullptr;
          if (!wanted || !live->Owned()) return;
          if (!PlayerManager::ConsumeItem(wanted->m_requiredItem, wanted->m_requiredCount)) return;
          live->Upgrade(*wanted);
        },
        "yes");
    return;
  }
  QIB::UI::UiManag::MessageBox(
      "noti", "not_enough_item_to_upgrade",
      [self] {
        if (UIHangar* live = self.Get()) live->OpenPartsStore();
      },
      "ok");
}

void UIHangar::OnShop() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("Shop");
}

void UIHangar::OnHome() {
  if (SubsceneManager::IsValidInstance()) SubsceneManager::Instance()->Activate("Lobby", 0.25f);
}

bool UIHangar::Back() {
  OnHome();
  return true;
}

void UIHangar::OnPlay() {
  if (SubsceneManager::IsValidInstance())
    SubsceneManager::Instance()->Activate("StagePlay", 0.5f, QIB::UI::MakeArguments(UILobby::NextStage(), "Stage"));
}

void UIHangar::OnAdvertising() {
  // One reward a button: it cannot be pressed again while it shrinks away.
  const Data::Reward* reward = HangarReward();
  if (m_advertised || !reward || !PlayerManager::Record()) return;
  m_advertised = true;
  if (engine::Object* button = m_advertisingButton.Get()) {
    if (auto* control = button->Get<engine::Button>()) control->SetInteractable(false);
    // The button may be destroyed while it shrinks, so the completion holds a Ref and checks it.
    engine::Ref<engine::Object> target(*button);
    engine::TweenScale(*button, {.to = 0.0f, .seconds = 0.35f, .ease = engine::Ease::InBack}).OnComplete([target] {
      if (target) target->SetActive(false);
    });
  }
  Data::Reward given = *reward;
  PlayerManager::AddReward(given);
  if (ItemInstanceInfo* parts = m_itemInstanceInfo.Get()) parts->UpdataData();
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(given));
  CountAdView();
  PlayerManager::Save();
  // The reward can be parts, so the required counts are drawn again against what is now owned.
  UpdateInfo();
}

}  // namespace Ricochet
