#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace hub_services {

// Sits on an offer's row of ways and shows its video way only while a rewarded video is ready, so that no
// button is left that would do nothing; the row shares its width again whenever the way comes or goes. A way
// that is the row's only one stays, shown unusable, so that the offer never reads as a blank card.
class VideoWay : public engine::Component {
 public:
  engine::Ref<engine::Object> way;  // the video button, a child of this row

  void OnCreate() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  void Refresh();
  bool OthersShown() const;
};

}  // namespace hub_services
