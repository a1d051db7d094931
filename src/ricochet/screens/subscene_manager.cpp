/*
 * Keeps the sub-scenes below it in a map and moves the game from one to another. A request
 * switches at once, or waits in a screen fade whose callback makes the switch; the names waiting
 * there stand in a list, so that a repeat is dropped.
 */
#include "ricochet/screens/subscene_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/scene/object.h"
#include "framework/core/log.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/screens/subscene.h"

namespace Ricochet {

namespace {
std::string Upper(std::string_view text) {
  std::string upper(text);
  // toupper is undefined for negative values, which a plain char can hold, hence the cast through
  // unsigned char.
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}
}  // namespace

void SubsceneManager::Initialize(ICommonIntergration* integration) {
  m_intergration = integration;
  m_subScenes.clear();
  for (Subscene* subscene : GetObject().GetAllInChildren<Subscene>(true)) {
    std::string key = Upper(subscene->m_name);
    // The first of two equal names stays, and "Menu" equals "MENU" here. The later one is skipped
    // before Initialize, so it gets no manager.
    if (!m_subScenes.emplace(key, engine::Ref<Subscene>(subscene)).second) {
      QIB::Log::Error("Duplicated subscene name - " + subscene->m_name);
      continue;
    }
    subscene->Initialize(*this, integration);
  }
}

Subscene* SubsceneManager::FindScene(std::string_view name) const {
  auto found = m_subScenes.find(Upper(name));
  return found == m_subScenes.end() ? nullptr : found->second.Get();
}

void SubsceneManager::Activate(std::string_view name, float fadeSeconds, QIB::UI::ArgumentList arguments) {
  // The fade's callback runs later, when the characters behind the view may be gone, so it
  // captures this copy.
  std::string target(name);
  QIB::UI::UiManag* ui = fadeSeconds > 0 ? QIB::UI::UiManag::Instance() : nullptr;
  if (!ui) {
    Switch(target, arguments);
    return;
  }
  // The screen it leaves stays live under the fade, so a player can ask again before the switch is made.
  std::string key = Upper(target);
  if (std::find(m_pending.begin(), m_pending.end(), key) != m_pending.end()) {
    QIB::Log::Trace("Already activating scene - " + target);
    return;
  }
  m_pending.push_back(key);
  engine::Ref<SubsceneManager> self(this);
  ui->FadeCall(
      [self, target, key, arguments] {
        SubsceneManager* live = self.Get();
        if (!live) return;
        // The name leaves the list before the switch, so that a request made during the switch is
        // not taken for a repeat.
        if (auto found = std::find(live->m_pending.begin(), live->m_pending.end(), key); found != live->m_pending.end())
          live->m_pending.erase(found);
        live->Switch(target, arguments);
      },
      fadeSeconds);
}

void SubsceneManager::Switch(const std::string& name, const QIB::UI::ArgumentList& arguments) {
  Subscene* current = m_curSubscene.Get();
  if (current && Upper(current->m_name) == Upper(name)) {
    QIB::Log::Error("Already activated scene - " + name);
    return;
  }
  // Looked up before the current one is left, so an unknown name keeps the present screen running.
  Subscene* next = FindScene(name);
  if (!next) {
    QIB::Log::Error("Not registered subscene - " + name);
    return;
  }
  if (current) {
    current->OnInactive();
    current->GetObject().SetActive(false);
  }
  // Set before OnActive, so Current() already names the new sub-scene there. The steps start last
  // because OnActive may register them.
  m_curSubscene = next;
  next->GetObject().SetActive(true);
  next->OnActive(arguments);
  next->StartSequencedProcess();
}

}  // namespace Ricochet
