/*
 * Applies one flag to a whole group of objects: the start value is pushed to them once, then a
 * click inverts it and pushes it again.
 */
#include "hub_services/small/button_show_hide.h"

#include "engine/ui/button.h"

namespace hub_services {

void ButtonShowHide::OnStart() {
  if (auto* button = GetObject().Get<engine::Button>()) button->onClick.AddListener(*this, [this] { Click(); });
  show = startShowGroup;
  ShowHideUpdate();
}

void ButtonShowHide::Click() {
  show = !show;
  ShowHideUpdate();
}

void ButtonShowHide::ShowHideUpdate() {
  for (auto& member : showHideGroup)
    if (member) member->SetActive(show);
}

}  // namespace hub_services
