#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/singleton.h"
#include "framework/ui/arguments.h"

namespace Ricochet {

class Subscene;
class ICommonIntergration;

// Registers the sub-scenes below it by upper-cased name and switches between them, at once or behind a fade.
class SubsceneManager : public QIB::Generic::SingletonBehaviour<SubsceneManager> {
 public:
  // Registers every sub-scene below, hidden ones included, and hands each the integration.
  void Initialize(ICommonIntergration* integration);
  // Switches to the named sub-scene; with fadeSeconds > 0 inside a screen fade of that length. A request for
  // a switch that is already waiting in its fade (a second press of the same button) is that switch again.
  void Activate(std::string_view name, float fadeSeconds = 0, QIB::UI::ArgumentList arguments = {});
  // The sub-scene registered under the name in any letter case, or null.
  Subscene* FindScene(std::string_view name) const;
  Subscene* Current() const { return m_curSubscene.Get(); }

 protected:
  void OnInitialize() override {}

 private:
  void Switch(const std::string& name, const QIB::UI::ArgumentList& arguments);

  ICommonIntergration* m_intergration = nullptr;
  std::map<std::string, engine::Ref<Subscene>, std::less<>> m_subScenes;
  engine::Ref<Subscene> m_curSubscene;
  std::vector<std::string> m_pending;  // upper-cased names of the switches waiting in their fades
};

}  // namespace Ricochet
