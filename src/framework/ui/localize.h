#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace QIB::UI::Helper {

// Keeps a label in the options language: its authored text is its text id. It translates when enabled
// and on every language change while enabled, so it never shows the raw id.
class Localize : public engine::Component {
 public:
  // The message the settings broadcast when the language changes.
  static constexpr const char* kLanguageChanged = "LanguageChanged";
  const std::string& TextId() const { return m_textId; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Sets the label from its text id; the id itself when the text is empty.
  void OnLanguageChanged();

 private:
  engine::Ref<engine::Text> m_uiText;
  std::string m_textId;
};

}  // namespace QIB::UI::Helper
