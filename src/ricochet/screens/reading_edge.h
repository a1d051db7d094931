#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/tables/system_language.h"
#include "ricochet/data/hearing.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Ricochet {

// Keeps a paragraph that starts at an edge of its box at the edge a reader of the current language starts
// from: the left, or the right for a language written right to left. Centred and end-aligned texts keep
// their alignment; nothing else of the screen is mirrored.
class ReadingEdge : public engine::Component {
 public:
  engine::Ref<engine::Text> m_text;

  // Whether a language is read from the right.
  static bool RightToLeft(QIB::SystemLanguage language);
  // Gives every start-aligned text below a root one; the screen builders call it once on each template.
  static void Follow(engine::Object& root);
  // Leaves a text where it is in every language: a number that stands beside its picture.
  static void Keep(engine::Text& text);
  // Puts the text at the current language's start edge.
  void Apply();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Hearing m_hearing;
};

}  // namespace Ricochet
