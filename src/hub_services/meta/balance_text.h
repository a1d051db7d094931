#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "hub_services/player_record.h"

namespace engine {
class Text;
}

namespace hub_services {

// A text that shows one whole field of the shared record (coins, diamonds, the rank) and follows it: by the
// end of every frame it shows what the record holds, whoever paid or spent. Panels still show a change as
// they make it; this keeps a figure from going stale when something else changed the record meanwhile.
class BalanceText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // this object's text unless set
  int PlayerRecord::*field = &PlayerRecord::Totalgold;

  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();
};

// Makes the text on object follow the record's field.
BalanceText& FollowBalance(engine::Text& text, int PlayerRecord::*field);

}  // namespace hub_services
