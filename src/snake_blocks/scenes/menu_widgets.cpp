/*
 * Small behaviours that menu objects carry: one hides its own object, one watches the back key,
 * and one copies the coin total into a label.
 */
#include "snake_blocks/scenes/menu_widgets.h"

#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/ui/text.h"
#include "hub_services/look/number.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "snake_blocks/race/pause_behaviour.h"

namespace snake_blocks {

void HideOnStart::OnStart() {
  GetObject().SetActive(false);
}

void BackHome::OnUpdate() {
  engine::Engine& engine = GetEngine();
  if (!engine.GetInput().BackPressed() || engine.FindComponent<HideDialog>()) return;
  hub_services::ClickSound();
  engine.LoadScene("home");
}

void CoinLabel::OnUpdate() {
  auto* record = hub_services::PlayerDataManager::Instance(GetEngine());
  // The shown value starts at -1, so even a total of 0 differs and gets written once.
  if (!record || !text || record->Totalgold() == m_shown) return;
  m_shown = record->Totalgold();
  text->SetText(hub_services::look::Number(m_shown));
}

}  // namespace snake_blocks
