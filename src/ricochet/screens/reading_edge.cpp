/*
 * Sets a text to the left or right edge by the current language, once when enabled and again at
 * each language change while enabled. Follow attaches the component through a whole object tree,
 * and Keep exempts a text from it.
 */
#include "ricochet/screens/reading_edge.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/tables/text_table.h"
#include "ricochet/data/event_messenger.h"

namespace Ricochet {

bool ReadingEdge::RightToLeft(QIB::SystemLanguage language) {
  return language == QIB::SystemLanguage::Arabic || language == QIB::SystemLanguage::Hebrew;
}

void ReadingEdge::Follow(engine::Object& root) {
  // Only a left-aligned text without a follower gets one, so Keep has to run before Follow, and a
  // second Follow adds nothing.
  if (engine::Text* text = root.Get<engine::Text>();
      text && text->HorizontalAlignment() == platform::TextAlign::Left && !root.Get<ReadingEdge>())
    root.Add<ReadingEdge>().m_text = text;
  for (int i = 0; i < root.ChildCount(); ++i)
    Follow(root.Child(i));
}

void ReadingEdge::Keep(engine::Text& text) {
  // A follower without a text holds the place, so Follow passes the text by.
  if (!text.GetObject().Get<ReadingEdge>()) text.GetObject().Add<ReadingEdge>();
}

void ReadingEdge::Apply() {
  // Null for the placeholder that Keep adds, whose text is then left alone.
  engine::Text* text = m_text.Get();
  if (!text) return;
  bool right = RightToLeft(QIB::Table::TextTable::CurrentLanguage());
  text->SetAlignment(right ? platform::TextAlign::Right : platform::TextAlign::Left, text->VerticalAlignment());
}

void ReadingEdge::OnEnable() {
  Apply();
  m_hearing.Join({{Message::LanguageChanged, Ricochet::Bind(*this, &ReadingEdge::Apply)}});
}

void ReadingEdge::OnDisable() {
  m_hearing.Leave();
}

}  // namespace Ricochet
