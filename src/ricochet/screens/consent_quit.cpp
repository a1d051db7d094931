#include "ricochet/screens/consent_quit.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "framework/core/log.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/options.h"

namespace Ricochet {

void UIKRStipulation::OnOpen() {
  UILayer::OnOpen();
  Options::SetTermsAndPrivacyAgreed(true);
  ShowMessage();
}

void UIKRStipulation::OnToggle(bool on) {
  if (m_aggreed || !on) return;
  for (auto& toggle : m_toggles)
    if (engine::Toggle* live = toggle.Get(); live && !live->IsOn()) {
      QIB::Log::Trace("Toggle is off - " + live->GetObject().Name());
      return;
    }
  m_aggreed = true;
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
  engine::Ref<UIKRStipulation> self(this);
  QIB::UI::UiManag::MessageBoxIndirect(
      TextTable::Localize("noti"), TextTable::FormattedLocalize("agreed_terms", "Pentacade"),
      [self] {
        if (UIKRStipulation* live = self.Get()) live->Close();
      },
      TextTable::Localize("confirm"));
}

void UIQuit::OnQuit() {
  GetEngine().LoadScene("home");
}

}  // namespace Ricochet
