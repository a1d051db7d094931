#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/ui/ui_layer.h"

#include "ricochet/screens/text_lines.h"

namespace engine {
class Toggle;
}

namespace Ricochet {

class TextListAdapter;

// "KRStipulation": the terms and privacy consent. Opening it lists the terms and the privacy policy line by
// line, stores the agreement and shows a confirmation, with the day agreed, whose button closes the layer.
class UIKRStipulation : public QIB::UI::UILayer {
 public:
  // A text whose size and shape the lines are laid out in; without one, the settings' defaults.
  engine::Ref<engine::Object> m_refTransform;
  // The agreement toggles; switching the last one on agrees.
  std::vector<engine::Ref<engine::Toggle>> m_toggles;
  // The names of the two texts, read from the folder m_path as tag + "_ko".
  std::string m_termsOfServiceTag = "terms", m_privacyPolicyTag = "privacy";
  engine::Ref<TextListAdapter> m_termsListAdapter, m_privacyListAdapter;
  std::string m_path = "TP";

  void OnToggle(bool on);
  bool IsAgreed() const { return m_aggreed; }
  // The text cut where each of its laid-out lines starts.
  std::vector<std::string> SplitLines(const std::string& text) const;
  // The confirmation: the day agreed and the product's name.
  void ShowMessage();

  void OnCreate() override;

 protected:
  void OnOpen() override;

 private:
  void FillList(TextListAdapter* list, const std::string& tag) const;
  engine::Routine ShowMessageLater();
  LineSettings m_settings;
  bool m_aggreed = false;
};

// The day in the long form of the player's language, such as "Monday, January 4, 2027".
std::string LongDate(std::int64_t localTicks);

// "Quit": leaves the game for the hub's home screen, or closes.
class UIQuit : public QIB::UI::UILayer {
 public:
  // Opens the hub's "home" scene and removes the layer.
  void OnQuit();
  // Opens the hub's "home" scene.
  void simpleOff();
  void noClick() { Close(); }
  void OnMoreGames() {}
};

}  // namespace Ricochet
