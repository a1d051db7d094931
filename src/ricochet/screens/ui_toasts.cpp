/*
 * Fills each toast from the arguments it was opened with, then closes it when its duration of game
 * time has run out.
 */
#include "ricochet/screens/ui_toasts.h"

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/tables/text_table.h"
#include "ricochet/data/player.h"
#include "ricochet/screens/achievement_info.h"

namespace Ricochet {

namespace {

// Counts a toast's time down in game time, so a paused round holds it; true once it has run out.
bool RunOut(float& remained, float step) {
  // A timer at 0 or below reports false, so true comes once, on the step that reaches zero: 0.01
  // left and a step of 0.02 give true, the next call false. A duration of 0 therefore never closes
  // the toast by itself.
  if (remained <= 0) return false;
  remained -= step;
  return remained <= 0;
}

}  // namespace

void UIMissionNoti::OnOpen() {
  UILayer::OnOpen();
  using Entry = std::shared_ptr<Player::Achievement>;
  if (const Entry* entry = QIB::UI::ArgumentAt<Entry>(Arguments(), 0); entry && *entry && (*entry)->Reference)
    if (m_achievementInfo) m_achievementInfo->SetInfo(*(*entry)->Reference, nullptr);
  m_remainedTime = m_duration;
}

void UIMissionNoti::OnUpdate() {
  if (RunOut(m_remainedTime, GetEngine().GetTime().deltaTime)) Close();
}

void UINoti::OnOpen() {
  UILayer::OnOpen();
  if (const auto* text = QIB::UI::ArgumentAt<std::string>(Arguments(), 0); text && m_messageText) {
    const bool* raw = QIB::UI::ArgumentAt<bool>(Arguments(), 1);
    // Without a second argument the text counts as an id and is looked up.
    m_messageText->SetText(raw && *raw ? *text : QIB::Table::TextTable::Localize(*text));
  }
  m_remainedTime = m_duration;
}

void UINoti::OnUpdate() {
  if (RunOut(m_remainedTime, GetEngine().GetTime().deltaTime)) Close();
}

}  // namespace Ricochet
