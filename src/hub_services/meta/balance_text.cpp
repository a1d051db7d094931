/*
 * Copies one integer field of the shared record into a text, on enable and late in each frame.
 * FollowBalance attaches the component to a text's own object.
 */
#include "hub_services/meta/balance_text.h"

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "hub_services/player_data_manager.h"

namespace hub_services {

void BalanceText::Follow() {
  if (!text) text = GetObject().Get<engine::Text>();
  PlayerDataManager* record = PlayerDataManager::Instance(GetEngine());
  // Without a text, a record or a field the old figure simply stays.
  if (!text || !record || !field) return;
  std::string shown = std::to_string(record->fields.*field);
  // The text is set only when the figure differs, not every frame.
  if (text->String() != shown) text->SetText(shown);
}

BalanceText& FollowBalance(engine::Text& text, int PlayerRecord::*field) {
  auto& follower = text.GetObject().Add<BalanceText>();
  follower.text = &text;
  follower.field = field;
  return follower;
}

}  // namespace hub_services
