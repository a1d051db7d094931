/*
 * Takes the label's text as its id once, at creation, then overwrites the label with the
 * translation whenever it is enabled or told of a new language.
 */
#include "framework/ui/localize.h"

#include "engine/ui/text.h"
#include "framework/core/event_table.h"
#include "framework/tables/text_table.h"

namespace QIB::UI::Helper {

void Localize::OnCreate() {
  if (auto* text = GetObject().Get<engine::Text>()) {
    m_uiText = text;
    // Must be read before the first translation, which replaces the id in the label.
    m_textId = text->String();
  }
}

void Localize::OnEnable() {
  Sys::EventTable::Add(kLanguageChanged, Sys::Listener::Bind(*this, &Localize::OnLanguageChanged));
  // Messages sent while the label was disabled were not heard, so it catches up here.
  OnLanguageChanged();
}

void Localize::OnDisable() {
  Sys::EventTable::Remove(kLanguageChanged, Sys::Listener::Bind(*this, &Localize::OnLanguageChanged));
}

void Localize::OnLanguageChanged() {
  engine::Text* text = m_uiText.Get();
  if (!text || m_textId.empty()) return;
  std::string localized = Table::TextTable::Localize(m_textId);
  text->SetText(localized.empty() ? m_textId : localized);
}

}  // namespace QIB::UI::Helper
