/*
 * Runs the snake shop: each item shows whether it is owned, affordable or in use, and selecting
 * one copies its look, colour, speed and time into statics. Those copies outlast the menu's
 * images, so a race can read them after the scene has changed. Ownership and the selected id are
 * kept in the preferences, the coins in the player record.
 */
#include "snake_blocks/menu/select_snake.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/number.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/preferences.h"

namespace snake_blocks {

engine::Ref<SelectSnake> SelectSnake::selected;
SkinLook SelectSnake::player;
SkinLook SelectSnake::opponent;
engine::Color SelectSnake::snake_color;
engine::Color SelectSnake::snake_color1;
float SelectSnake::selected_speed = 0.5f;
float SelectSnake::selected_time = 3;

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// A snake that costs nothing is owned without any stored entry.
bool SelectSnake::Owned() const {
  return cost == 0 || GetEngine().Preferences().GetInt("snake" + std::to_string(snake_id), 0) == 1;
}

void SelectSnake::OnCreate() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  in_budget = true;
  if (!Owned()) {
    SetShown(buy, true);
    SetShown(use, false);
    if (txt) txt->SetText(hub_services::look::Number(cost));
    if (record.fields.Totalgold < cost) {
      SetShown(desable, true);
      in_budget = false;
    }
  } else {
    SetShown(buy, false);
    SetShown(use, true);
  }
  if (speed_fill) speed_fill->SetFillAmount(speed);
  if (recovery_fill) recovery_fill->SetFillAmount(recovery);
  // The stored choice is taken up only if the snake is owned; selecting it also fills the statics
  // at the start of the menu.
  if (snake_id == GetEngine().Preferences().GetInt("SelectedSnake", 0) && Owned()) Select();
}

// An image that is not set leaves its sprite and colour at their defaults, yet the look is still
// marked as set.
SkinLook SelectSnake::Look() const {
  SkinLook look;
  auto take = [](const engine::Ref<engine::Image>& image, const engine::Sprite*& sprite, engine::Color& colour) {
    if (!image) return;
    sprite = image->GetSprite();
    colour = image->GetColor();
  };
  take(odd_image, look.odd_sprite, look.odd_color);
  take(even_image, look.even_sprite, look.even_color);
  take(head_image, look.head_sprite, look.head_color);
  look.set = true;
  return look;
}

void SelectSnake::Select() {
  if (selected && selected.Get() != this) selected->Deselect();
  selected = this;
  GetEngine().Preferences().SetInt("SelectedSnake", snake_id);
  player = Look();
  snake_color = my_color;
  selected_speed = speed;
  selected_time = time;
  SetShown(usg, true);
  SetShown(use, false);
}

// A snake already owned skips the payment and is simply selected. Otherwise the price is taken and
// ownership stored before the buttons change. With 500 coins and a cost of 300, 200 remain, so
// every item is then checked again and those above 200 are marked as too dear.
void SelectSnake::Buy() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  hub_services::ClickSound();
  // Balance and ownership as they are now: another purchase may have spent the coins since the menu opened.
  if (!Owned()) {
    if (record.fields.Totalgold < cost) {
      SetBuy();
      return;
    }
    record.SetTotalgold(record.fields.Totalgold - cost);
    GetEngine().Preferences().SetInt("snake" + std::to_string(snake_id), 1);
  }
  SetShown(buy, false);
  SetShown(desable, false);
  Select();
  for (SelectSnake* item : Items(GetEngine()))
    item->SetBuy();
}

// Does nothing unless this item is shown as in use, so the use button cannot appear on a snake
// that is still for sale.
void SelectSnake::Deselect() {
  if (usg && usg->ActiveSelf()) {
    usg->SetActive(false);
    SetShown(use, true);
  }
}

// Touches only items whose buy button is still showing, and only ever marks them as too dear; it
// does not lift the mark.
void SelectSnake::SetBuy() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (buy && buy->ActiveSelf() && record.fields.Totalgold < cost) {
    SetShown(desable, true);
    in_budget = false;
  }
}

std::vector<SelectSnake*> SelectSnake::Items(engine::Engine& engine) {
  std::vector<SelectSnake*> items;
  for (const auto& root : engine.ActiveScene().Roots())
    for (SelectSnake* item : root->GetAllInChildren<SelectSnake>(true))
      items.push_back(item);
  return items;
}

// LoadLevel calls this on every item with the same number, and only the item with that id becomes
// the opponent. If none matches, the previous opponent stays.
void SelectSnake::SetApponunt(int required) {
  if (required != snake_id) return;
  opponent = Look();
  snake_color1 = my_color;
}

}  // namespace snake_blocks
