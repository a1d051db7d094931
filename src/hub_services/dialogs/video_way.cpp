#include "hub_services/dialogs/video_way.h"

#include "engine/scene/object.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/row_layout.h"

namespace hub_services {

void VideoWay::Refresh() {
  engine::Object* button = way.Get();
  if (!button) return;
  AdsController* ads = AdsController::instance();
  const bool ready = ads && ads->IsRewardedReady();
  if (button->ActiveSelf() == ready) return;
  button->SetActive(ready);
  if (auto* row = GetObject().Get<look::RowLayout>()) row->Arrange();
}

}  // namespace hub_services
