/*
 * Each late update derives the button's caption and whether it can be pressed from the panel's
 * current pick, so picking or buying a skin needs no call here.
 */
#include "home/ball_select_caption.h"

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/ball_selection.h"
#include "hub_services/meta/ball_skins.h"

namespace home {

void BallSelectCaption::OnLateUpdate() {
  const BallSelectionns* shop = panel.Get();
  engine::Text* text = caption.Get();
  if (!shop || !text) return;
  const int picked = shop->ballNumber;
  const char* says = "Select";
  // A pick out of range, such as the initial -1, keeps "Select" and a pressable button.
  if (picked >= 0 && picked < static_cast<int>(shop->ballValue.size())) {
    if (shop->ballValue[static_cast<size_t>(picked)] != 0)
      says = "Buy";
    else if (picked == hub_services::ChosenBall(GetEngine()))
      says = "Selected";
  }
  if (text->String() != says) text->SetText(says);
  if (engine::Button* press = button.Get()) press->SetInteractable(says != std::string_view("Selected"));
}

}  // namespace home
