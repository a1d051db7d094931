#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace hub_services {

// A button that shows and hides a group of objects together.
class ButtonShowHide : public engine::Component {
 public:
  bool startShowGroup = false;
  std::vector<engine::Ref<engine::Object>> showHideGroup;
  bool show = false;

  void Click();
  void ShowHideUpdate();
  void OnStart() override;
};

}  // namespace hub_services
