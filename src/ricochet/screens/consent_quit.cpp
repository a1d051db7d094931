/*
 * Shows the terms and privacy texts with their toggles and a dated message box whose button closes
 * the layer; the quit class returns to the home scene. OnCreate takes the font size that
 * SplitLines needs, OnOpen fills both lists through FillList, and OnToggle leads to a delayed
 * message once the toggles are on. LongDate builds the message's date from localized name lists.
 */
#include "ricochet/screens/consent_quit.h"

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/split.h"
#include "engine/support/ticks.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "framework/core/context.h"
#include "framework/core/log.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/small/share.h"
#include "ricochet/data/options.h"
#include "ricochet/screens/text_list.h"

namespace Ricochet {

std::string LongDate(std::int64_t localTicks) {
  using QIB::Table::TextTable;
  engine::CivilTime day = engine::FromTicks(localTicks);
  auto nameAt = [](const char* id, int index) {
    std::string list = TextTable::Localize(id);
    std::vector<std::string_view> names = engine::Split(list, ',');
    // The names are views into the local list, so the chosen one is copied out; an index past a
    // short list gives an empty name.
    return index >= 0 && index < static_cast<int>(names.size()) ? std::string(names[static_cast<size_t>(index)])
                                                                : std::string();
  };
  std::string weekday = nameAt("date_weekdays", static_cast<int>(engine::DayOfWeek(localTicks)));
  // Months count from 1 and the split list from 0, so March, month 3, reads entry 2.
  std::string month = nameAt("date_months", day.month - 1);
  return TextTable::FormattedLocalize("date_long", weekday, month, day.day, day.year);
}

void UIKRStipulation::OnCreate() {
  UILayer::OnCreate();
  // The lines are laid out as the reference text would show them, in a column 350 units wide.
  if (engine::Object* reference = m_refTransform.Get())
    if (auto* text = reference->Get<engine::Text>()) m_settings.fontSize = text->FontSize();
}

std::vector<std::string> UIKRStipulation::SplitLines(const std::string& text) const {
  auto* ui = GetEngine().GetSystem<engine::UiSystem>();
  // Without the UI system nothing can be measured, so the whole text stays one line.
  if (!ui) return {text};
  return SplitIntoLines(ui->Text(), text, m_settings);
}

void UIKRStipulation::FillList(TextListAdapter* list, const std::string& tag) const {
  if (!list) return;
  engine::Resources& resources = GetEngine().GetResources();
  // A text that is not there leaves the list as it was laid out.
  std::string path = m_path + "/" + tag + "_ko.txt";
  if (!resources.Exists(path)) return;
  if (std::optional<std::string> text = resources.ReadText(path)) list->SetTextList(SplitLines(*text));
}

void UIKRStipulation::OnOpen() {
  UILayer::OnOpen();
  FillList(m_termsListAdapter.Get(), m_termsOfServiceTag);
  FillList(m_privacyListAdapter.Get(), m_privacyPolicyTag);
  Options::SetTermsAndPrivacyAgreed(true);
  ShowMessage();
}

void UIKRStipulation::OnToggle(bool on) {
  // Switching a toggle off changes nothing here, and once m_aggreed is set further events are
  // ignored, so the delayed message is scheduled once.
  if (m_aggreed || !on) return;
  for (auto& toggle : m_toggles)
    if (engine::Toggle* live = toggle.Get(); live && !live->IsOn()) {
      QIB::Log::Trace("Toggle is off - " + live->GetObject().Name());
      return;
    }
  m_aggreed = true;
  // Locked so that a choice can't be taken back during the half-second wait.
  for (auto& toggle : m_toggles)
    if (engine::Toggle* live = toggle.Get()) live->SetInteractable(false);
  Options::SetTermsAndPrivacyAgreed(true);
  StartRoutine(ShowMessageLater());
}

engine::Routine UIKRStipulation::ShowMessageLater() {
  co_await engine::Seconds(0.5f);
  ShowMessage();
}

void UIKRStipulation::ShowMessage() {
  using QIB::Table::TextTable;
  // The box may outlast this layer, so its button goes through a reference that can be empty.
  engine::Ref<UIKRStipulation> self(this);
  QIB::UI::UiManag::MessageBoxIndirect(
      TextTable::Localize("noti"),
      TextTable::FormattedLocalize("agreed_terms", LongDate(QIB::Sys::Context::LocalTicks()),
                                   hub_services::ProductName(GetEngine())),
      [self] {
        if (UIKRStipulation* live = self.Get()) live->Close();
      },
      TextTable::Localize("confirm"));
}

void UIQuit::OnQuit() {
  GetEngine().LoadScene("home");
  GetObject().Destroy();
}

// Loads the same scene as OnQuit but leaves its own object in place.
void UIQuit::simpleOff() {
  GetEngine().LoadScene("home");
}

}  // namespace Ricochet
