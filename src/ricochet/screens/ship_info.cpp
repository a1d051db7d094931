/*
 * Shows ships and skills on cards and keeps them in step with the player's record. The list
 * adapter reads the ship table into Data and hands each card a row, its position and the callback
 * through SetShip, which stores them and runs UpdateInfo; that in turn refreshes the texts and the
 * selection. Cards hear launcher and language messages between OnEnable and OnDisable. Selected is
 * static, shared by the cards, and sends no message when it changes, so whoever sets it must then
 * run UpdateSelection or UpdateList. SetEntity supplies the ship whose spawn table lights the
 * pattern marks.
 */
#include "ricochet/screens/ship_info.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "engine/support/ascii_case.h"
#include "engine/support/format.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/tables/text_table.h"
#include "framework/tween/tweener.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/space_ship.h"

namespace Ricochet {

using QIB::Table::TextTable;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* live = text.Get()) live->SetText(value);
}

bool SameType(const std::shared_ptr<const Data::Ship>& a, const std::shared_ptr<const Data::Ship>& b) {
  return a && b && a->m_type == b->m_type;
}

}  // namespace

void ShipInfo::OnCreate() {
  m_tweenerArray.clear();
  for (QIB::Tween::Tweener* tweener : GetObject().GetAllInChildren<QIB::Tween::Tweener>(true)) {
    // Tweeners start disabled because UpdateSelection acts only where a tweener's state differs
    // from the card's selection; this gives it a known state to compare with.
    tweener->SetEnabled(false);
    m_tweenerArray.emplace_back(*tweener);
  }
  m_skillMarks.clear();
  if (engine::Object* root = m_skillMarksRoot.Get()) {
    // Names compare as text, so numbers in them need equal width: "10" sorts below "9", but "09"
    // below "10".
    std::vector<engine::Image*> marks = root->GetAllInChildren<engine::Image>(true);
    // Marks are named so that descending order runs from the pattern's first slot to its last.
    std::stable_sort(marks.begin(), marks.end(),
                     [](engine::Image* a, engine::Image* b) { return a->GetObject().Name() > b->GetObject().Name(); });
    for (engine::Image* mark : marks)
      m_skillMarks.emplace_back(*mark);
  }
}

void ShipInfo::OnEnable() {
  // A launcher change can alter the grade, covers and ability, so it refreshes the whole card; a
  // language change needs only the texts.
  m_hearing.Join({{Message::UpdateLauncher, Ricochet::Bind(*this, &ShipInfo::UpdateInfo)},
                  {Message::LanguageChanged, Ricochet::Bind(*this, &ShipInfo::UpdateTexts)}});
}

void ShipInfo::OnDisable() {
  m_hearing.Leave();
}

Player::Launcher* ShipInfo::Instance() const {
  // Both tests come before the lookup, so a card with no ship or no loaded record gets null, which
  // the callers read as not owned.
  return Ship && PlayerManager::Record() ? PlayerManager::FindLauncher(Ship->m_type) : nullptr;
}

engine::Color ShipInfo::CategoryColour() const {
  // White stands in while there is no ship or no configuration to ask for a colour.
  if (!Ship || !ContentConfigure::IsValidInstance()) return engine::Color::White();
  return ContentConfigure::Instance()->GeLauncherCategoryColor(static_cast<std::int32_t>(Ship->Category));
}

void ShipInfo::SetShip(std::shared_ptr<const Data::Ship> ship, std::int32_t index, SelectedCallback callback) {
  Ship = std::move(ship);
  m_index = index;
  OnSelectedCallback = std::move(callback);
  // The pattern marks are not recoloured here. They take their colour from Ship, so when both
  // change, call SetShip before SetEntity.
  UpdateInfo();
}

void ShipInfo::SetEntity(SpaceShip* ship) {
  m_shipEntity = ship ? engine::Ref<SpaceShip>(*ship) : engine::Ref<SpaceShip>();
  UpdateSkillMarks();
}

void ShipInfo::OnSelected() {
  if (OnSelectedCallback && Ship) OnSelectedCallback(m_index, Ship);
}

void ShipInfo::UpdateInfo() {
  if (!Ship) return;
  if (engine::Image* image = m_image.Get()) image->SetSprite(Ship->Sprite());
  if (engine::Text* skill = m_skillNameText.Get()) skill->SetColor(CategoryColour());
  const Player::Launcher* owned = Instance();
  // A ship not owned counts as grade 0 and lights no step; grade 3 lights steps 0, 1 and 2.
  std::int32_t grade = owned ? owned->m_upgrade : 0;
  for (std::size_t i = 0; i < m_upgradeIndicator.size(); ++i)
    if (engine::Object* step = m_upgradeIndicator[i].Get()) step->SetActive(static_cast<std::int32_t>(i) < grade);
  UpdateTexts();
  UpdateSelection();
}

void ShipInfo::UpdateTexts() {
  if (!Ship) return;
  SetText(m_nameText, Ship->Name());
  SetText(m_descText, Ship->Desc());
  SetText(m_skillNameText, Ship->SkillName());
  const Player::Launcher* owned = Instance();
  if (engine::Text* ability = m_abilityText.Get()) {
    // Only an owned ship shows an ability line, so the text is hidden rather than left with an old
    // value.
    ability->GetObject().SetActive(owned != nullptr);
    // The owned grade's power, which is what the skill strikes with.
    const Data::Ship* row = owned && owned->Reference ? owned->Reference.get() : Ship.get();
    if (owned) ability->SetText(TextTable::FormattedLocalize("launcher_skill_ability", row->m_ability));
  }
  engine::Color colour = CategoryColour();
  if (engine::Image* image = m_categoryImage.Get()) image->SetColor(colour);
  if (engine::Text* category = m_categoryText.Get()) {
    category->SetColor(colour);
    // The key is built from the category in lower case: a category "Abc" looks up "skill_abc".
    category->SetText(TextTable::Localize("skill_" + engine::AsciiLower(Ship->m_category)));
  }
}

void ShipInfo::UpdateSelection() {
  // The covers, pulse and focus marks belong to list cards; a view with m_isInList false leaves
  // them untouched.
  if (!Ship || !m_isInList) return;
  const bool owned = Instance() != nullptr;
  const bool free = Ship->m_requiredCount <= 0;
  // The two covers exclude each other: a ship not owned gets the lock if it has a required count
  // above zero, otherwise the free cover, and an owned ship gets neither.
  if (m_lockCover) m_lockCover->SetActive(!owned && !free);
  if (m_adFreeCover) m_adFreeCover->SetActive(!owned && free);
  const bool selected = SameType(ShipListAdapter::Selected, Ship);
  // A card that loses the selection settles back to its start rather than freezing mid-pulse.
  for (auto& tweener : m_tweenerArray)
    if (QIB::Tween::Tweener* live = tweener.Get(); live && live->Enabled() != selected) {
      // Reached only when the state changes, so refreshing a card that stays selected does not
      // restart its pulse.
      live->ResetToBeginning();
      live->SetEnabled(selected);
    }
  const Player::Launcher* current = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  // Flying means the player's current launcher, which is separate from the ship selected for
  // viewing; a card may be either, both or neither.
  const bool flying = current && current->m_typeId == Ship->m_type;
  for (auto& indicator : m_selectedIndicators)
    if (indicator) indicator->SetActive(flying);
  for (auto& mark : m_focusMarks)
    if (mark) mark->SetColor(selected ? m_focusedColor : m_defaultColor);
}

void ShipInfo::UpdateSkillMarks() {
  const SpaceShip* ship = m_shipEntity.Get();
  engine::Color colour = CategoryColour();
  // The limit of 99 keeps the index within the pattern even if the template holds more marks.
  for (std::size_t i = 0; i < m_skillMarks.size() && i < 99; ++i) {
    engine::Image* mark = m_skillMarks[i].Get();
    if (!mark) continue;
    bool struck = ship && ship->m_spawnTable[i] > 0;
    // Marks outside the pattern turn transparent instead of inactive. With no entity every mark
    // does, so SetEntity(nullptr) blanks the pattern.
    mark->SetColor(struck ? colour : engine::Color::White().WithAlpha(0));
  }
}

void ShipListAdapter::OnStart() {
  UpdateList();
}

void ShipListAdapter::UpdateList() {
  Data.clear();
  // Before "::" the compiler looks only for namespaces and types, so Data:: here is the namespace
  // although the class has a member named Data.
  if (const Data::ShipTable* ships = Data::ShipTable::Instance())
    for (const Data::Ship* row : ships->DefaultList())
      Data.push_back(ships->FindShared(row->m_id));
  for (std::size_t i = 0; i < m_cards.size(); ++i) {
    ShipInfo* card = m_cards[i].m_shipInfo.Get();
    if (!card) continue;
    // Spare cards are hidden, and rows beyond the last card stay in Data without being shown.
    card->GetObject().SetActive(i < Data.size());
    // SetShip takes the callback by value, so OnSelectedCallback must be set before this runs;
    // replacing it later needs another UpdateList.
    if (i < Data.size()) card->SetShip(Data[i], static_cast<std::int32_t>(i), OnSelectedCallback);
  }
}

void ShipListAdapter::ScrollTo(std::int32_t index, float seconds) {
  engine::ScrollRect* scroll = m_scroll.Get();
  if (!scroll) return;
  std::size_t count = std::min(Data.size(), m_cards.size());
  // Positions spread evenly from 0 to 1: with five cards, index 2 gives 2/4 = 0.5. A single card
  // would divide by zero, so it takes the middle.
  float target = count > 1 ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f) : 0.5f;
  // An earlier scroll is stopped even before an instant jump, or it would go on moving the list
  // away from the new target.
  engine::KillTweens(scroll->GetObject(), engine::Animated::Value);
  if (seconds <= 0) {
    scroll->SetHorizontalNormalizedPosition(target);
    return;
  }
  // The tween can outlive the scroll view, so its functions hold a reference they test at each
  // call instead of a raw pointer.
  engine::Ref<engine::ScrollRect> live(*scroll);
  engine::Animate<float>({.object = scroll->GetObject(),
                          .get = [live] { return live ? live->HorizontalNormalizedPosition() : 0.0f; },
                          .set =
                              [live](float x) {
                                if (live) live->SetHorizontalNormalizedPosition(x);
                              }},
                         {.to = target, .seconds = seconds, .ease = engine::Ease::OutQuad});
}

void SkillInfo::SetSkill(std::shared_ptr<const Data::Skill> skill, engine::Color colour) {
  Skill = std::move(skill);
  m_color = colour;
  // The colour is set here only; a language change reruns UpdateTexts, which replaces the words
  // and leaves the colour alone.
  if (engine::Text* name = m_skillNameText.Get()) name->SetColor(colour);
  UpdateTexts();
}

void SkillInfo::UpdateTexts() {
  if (!Skill) return;
  SetText(m_skillNameText, Skill->Name());
  SetText(m_skillDescText, Skill->Desc());
}

void SkillInfo::OnEnable() {
  m_hearing.Join({{Message::LanguageChanged, Ricochet::Bind(*this, &SkillInfo::UpdateTexts)}});
}

void SkillInfo::OnDisable() {
  m_hearing.Leave();
}

}  // namespace Ricochet
