#include "ricochet/screens/consent_quit.h"

#include "engine/scene/engine.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/options.h"

namespace Ricochet {

void UIKRStipulation::OnOpen() {
  UILayer::OnOpen();
  Options::SetTermsAndPrivacyAgreed(true);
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
