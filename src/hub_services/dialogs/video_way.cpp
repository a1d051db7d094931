/*
 * Polls the ads controller on creation and at each update, touching the button and the row only
 * when the answer differs from what is set.
 */
#include "hub_services/dialogs/video_way.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/row_layout.h"

namespace hub_services {

bool VideoWay::OthersShown() const {
  // The way itself is left out: counted, it would hide and show itself on alternate updates while
  // no video is ready.
  for (const auto& child : GetObject().Children())
    if (child.get() != way.Get() && child->ActiveSelf()) return true;
  return false;
}

void VideoWay::Refresh() {
  engine::Object* button = way.Get();
  if (!button) return;
  AdsController* ads = AdsController::instance();
  const bool ready = ads && ads->IsRewardedReady();
  const bool shown = ready || !OthersShown();
  if (auto* control = button->Get<engine::Button>(); control && control->IsInteractable() != ready)
    control->SetInteractable(ready);
  if (button->ActiveSelf() == shown) return;
  button->SetActive(shown);
  if (auto* row = GetObject().Get<look::RowLayout>()) row->Arrange();
}

}  // namespace hub_services
