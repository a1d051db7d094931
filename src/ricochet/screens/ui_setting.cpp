/*
 * Backs the settings layer and the smaller layers that go with it: withdrawal of consent, a
 * consent toggle, the how-to-play pages and the item guide. In the settings, a control's handler
 * writes to Options and then broadcasts a message, so other code reads the new value.
 * m_initialized guards those handlers, and it is down while OnOpen copies the stored options into
 * the controls.
 */
#include "ricochet/screens/ui_setting.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/sound/switches.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/options.h"
#include "ricochet/data/tables.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/main_scene.h"

#ifndef PENTACADE_VERSION
// Used when the build defines no version of its own.
#define PENTACADE_VERSION "0.0.0"
#endif

namespace Ricochet {

using QIB::SystemLanguage;
using QIB::Table::TextTable;

namespace {

// The text id of a language's own name.
std::string LanguageTextId(SystemLanguage language) {
  static constexpr std::array<std::pair<SystemLanguage, const char*>, 16> kNames{{
      {SystemLanguage::English, "english"},
      {SystemLanguage::Korean, "korean"},
      {SystemLanguage::Japanese, "japanese"},
      {SystemLanguage::ChineseSimplified, "chinesesimplified"},
      {SystemLanguage::ChineseTraditional, "chinesetraditional"},
      {SystemLanguage::Spanish, "spanish"},
      {SystemLanguage::Portuguese, "portuguese"},
      {SystemLanguage::French, "french"},
      {SystemLanguage::German, "german"},
      {SystemLanguage::Italian, "italian"},
      {SystemLanguage::Russian, "russian"},
      {SystemLanguage::Turkish, "turkish"},
      {SystemLanguage::Arabic, "arabic"},
      {SystemLanguage::Thai, "thai"},
      {SystemLanguage::Vietnamese, "vietnamese"},
      {SystemLanguage::Indonesian, "indonesian"},
  }};
  // A language outside the table yields "lang_unknown" and not an empty id.
  for (const auto& [value, name] : kNames)
    if (value == language) return std::string("lang_") + name;
  return "lang_unknown";
}

bool SignedIn() {
  MainScene* scene = MainScene::Instance();
  // m_isSignedIn is a callable that may be unset; a missing scene or callable counts as signed
  // out.
  return scene && scene->m_isSignedIn && scene->m_isSignedIn();
}

}  // namespace

void UISetting::OnCreate() {
  UILayer::OnCreate();
  // Without a text table the list is left as it was, and an empty list makes StepLanguage do
  // nothing.
  if (auto* texts = QIB::Table::TableManager::Get<QIB::Table::TextTable>())
    m_supportLanguages = texts->GetSupportList();
  if (m_signGroup) m_signGroup->SetActive(!m_isIPhone);
}

void UISetting::OnOpen() {
  UILayer::OnOpen();
  // Lowered before the toggles are set, because a toggle that reports its change would otherwise
  // store the option again and broadcast it.
  m_initialized = false;
  if (m_switches) m_switches->Refresh();
  if (m_musicToggle) m_musicToggle->SetIsOn(Options::MusicOn());
  if (m_sfxToggle) m_sfxToggle->SetIsOn(Options::SfxOn());
  if (m_vibrationToggle) m_vibrationToggle->SetIsOn(Options::Vibration());
  if (m_pushToggle) m_pushToggle->SetIsOn(Options::AllowNotification());
  // The stored language is passed back in, so nothing is saved or broadcast here and only the
  // texts are filled.
  ShowLanguage(Options::Language());
  UpdateSignButtons();
  m_initialized = true;
}

void UISetting::SetMusic() {
  if (m_switches) m_switches->SetMusic();
}

void UISetting::SetSfx() {
  if (m_switches) m_switches->SetSfx();
}

void UISetting::OnApplyOption() {
  // The toggle handlers call this after storing their option, so a listener that reads Options
  // finds the new value.
  EventMessenger::Broadcast(Message::OptionChanged);
}

void UISetting::OnMusicToggle(bool on) {
  if (!m_initialized) return;
  Options::SetMusicOn(on);
  OnApplyOption();
}

void UISetting::OnSfxToggle(bool on) {
  if (!m_initialized) return;
  Options::SetSfxOn(on);
  OnApplyOption();
}

void UISetting::OnVibrationToggle(bool on) {
  if (!m_initialized) return;
  Options::SetVibration(on);
  OnApplyOption();
}

void UISetting::OnPushToggle(bool on) {
  if (!m_initialized) return;
  Options::SetAllowNotification(on);
  OnApplyOption();
}

void UISetting::ShowLanguage(SystemLanguage language) {
  // The change is stored and announced first, so the two texts below are looked up after it and
  // not before.
  if (language != Options::Language()) {
    Options::SetLanguage(language);
    EventMessenger::Broadcast(Message::LanguageChanged);
  }
  if (m_languageText) m_languageText->SetText(TextTable::Localize(LanguageTextId(language)));
  if (m_versionText) m_versionText->SetText(TextTable::Localize("version") + " " + PENTACADE_VERSION);
}

void UISetting::StepLanguage(int step) {
  if (!m_initialized || m_supportLanguages.empty()) return;
  auto found = std::find(m_supportLanguages.begin(), m_supportLanguages.end(), Options::Language());
  // A stored language that isn't in the supported list has no neighbours to step to.
  if (found == m_supportLanguages.end()) return;
  auto count = static_cast<std::ptrdiff_t>(m_supportLanguages.size());
  // Adding count keeps the index from going negative. With 5 languages, a step of -1 from index 0
  // gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 10 % 5 = 0. It holds for steps
  // no lower than -count.
  std::ptrdiff_t index = ((found - m_supportLanguages.begin()) + step + count) % count;
  ShowLanguage(m_supportLanguages[static_cast<std::size_t>(index)]);
}

void UISetting::OnPrevLanguage() {
  StepLanguage(-1);
}

void UISetting::OnNextLanguage() {
  StepLanguage(1);
}

void UISetting::UpdateSignButtons() {
  if (!m_signInButton && !m_signOutButton) return;
  bool signedIn = SignedIn();
  if (m_signInButton) m_signInButton->SetActive(!signedIn);
  if (m_signOutButton) m_signOutButton->SetActive(signedIn);
}

void UISetting::OnSignIn() {
  MainScene* scene = MainScene::Instance();
  if (!scene) return;
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(true, false);
  engine::Ref<UISetting> self(this);
  scene->SignIn([self](bool) {
    // The progress display is taken down even if this layer has gone by the time the answer comes;
    // only the button update needs the layer.
    if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(false, false);
    if (UISetting* live = self.Get()) live->UpdateSignButtons();
  });
}

void UISetting::OnSignOut() {
  MainScene* scene = MainScene::Instance();
  if (!scene || !SignedIn()) return;
  scene->SignOut();
  UpdateSignButtons();
}

void UISetting::OnHowToPlay() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("HowToPlay");
  Close();
}

void UISetting::OnSupporters() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("Supporter");
}

void UISetting::OnWithdrawConsent() {
  if (!QIB::UI::UiManag::IsValidInstance()) return;
  auto* layer = QIB::UI::UiManag::Instance()->Open<UIWithdrawConsent>("WithdrawConsent", {});
  // A withdrawal is stored as such, so the consent is asked for again at the next start.
  if (layer) layer->OnWithdrawCallback = [] { Options::SetTermsAndPrivacyAgreed(false); };
}

void UISetting::OpenGDPRGuide() {
  Options::SetTermsAndPrivacyAgreed(true);
}

void UIWithdrawConsent::OnWithdraw() {
  // The callback runs before the close and is optional, so the layer also works when opened
  // without one.
  if (OnWithdrawCallback) OnWithdrawCallback();
  Close();
}

void UIEUStipulation::OnOpen() {
  UILayer::OnOpen();
  if (m_confirmButton) m_confirmButton->SetInteractable(false);
}

void UIEUStipulation::OnToggleAllow(bool on) {
  m_isAllowed = on;
  if (m_confirmButton) m_confirmButton->SetInteractable(on);
  if (m_allowText) m_allowText->SetText(on ? "ACCEPTED" : "I ACCEPT");
}

void UIHowToPlay::OnOpen() {
  UILayer::OnOpen();
  UpdatePage(0);
}

void UIHowToPlay::UpdatePage(int page) {
  // Must come before the clamp, whose upper bound would be -1 with no pages, below its lower bound
  // of 0.
  if (m_pages.empty()) return;
  // Any page number may be passed in: with 3 pages, 3 becomes 2 and -1 becomes 0. OnPrev and
  // OnNext rely on this at the ends.
  m_curPage = std::clamp(page, 0, static_cast<int>(m_pages.size()) - 1);
  if (m_prevButton) m_prevButton->SetInteractable(m_curPage > 0);
  if (m_nextButton) m_nextButton->SetInteractable(m_curPage < static_cast<int>(m_pages.size()) - 1);
  const Page& shown = m_pages[static_cast<std::size_t>(m_curPage)];
  if (m_guideImage) m_guideImage->SetSprite(shown.m_sprite);
  if (m_messageText) m_messageText->SetText(TextTable::Localize(shown.m_message));
}

void UIItemGuide::OnOpen() {
  UILayer::OnOpen();
  ItemInfoListAdapter* list = m_listAdapter.Get();
  auto* items = Data::GetTable<Data::ItemTable>();
  if (!list || !items) return;
  // Cleared first, so opening the guide again doesn't list the items twice. Rows outside the two
  // categories below are left out.
  list->Data.clear();
  for (const auto& row : items->Rows())
    if (row->Category == Data::ItemCategory::Action || row->Category == Data::ItemCategory::Consume)
      list->Data.push_back(row);
  list->Refresh();
}

}  // namespace Ricochet
