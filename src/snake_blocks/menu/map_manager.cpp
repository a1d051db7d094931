/*
 * Shows the worlds, level panels and themes of the race menu. Progress is read from the
 * preferences when a world is created and then animated frame by frame, while the chosen world and
 * theme sit in statics so that other classes and later scenes can read them.
 */
#include "snake_blocks/menu/map_manager.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/preferences.h"

namespace snake_blocks {

int MapManager::index = 1;
engine::Ref<ThemeSelect> ThemeSelect::selected;
int ThemeSelect::id = 0;

// Six levels won give a target of 0.5 for the bar and 6 for the label.
void MapManager::OnCreate() {
  if (world == 0 && !hub_services::SoundManager::_inter()) GetEngine().LoadScene("Init");
  auto won = static_cast<int>(GetEngine().Preferences().GetInt("Level" + std::to_string(world), 0));
  target = static_cast<float>(won) / 12.0f;
  target_val = won;
  ShowInfo();
}

void MapManager::ShowInfo() {
  if (info) info->SetText(map + std::to_string(static_cast<int>(curr_val)) + "/12");
}

// The bar fills by half its length a second and the label counts ten a second, so 6 wins take
// about 1 s and 0.6 s. The label's value is capped at the target, so it ends on the exact number.
void MapManager::OnUpdate() {
  float dt = GetEngine().GetTime().deltaTime;
  if (curr_fill < target) {
    curr_fill += dt * 0.5f;
    if (fill) fill->SetFillAmount(curr_fill);
  }
  if (curr_val < static_cast<float>(target_val)) {
    curr_val = std::min(curr_val + dt * 10, static_cast<float>(target_val));
    ShowInfo();
  }
}

void MapManager::Select() {
  index = world;
  hub_services::ClickSound();
  if (_screen) _screen->SetActive(true);
}

// Numbers go on from panel to panel by the first panel's button count. With 12 buttons there, the
// third button of the second panel shows 1 * 12 + 2 + 1 = 15.
void PanelManager::OnCreate() {
  engine::Object* parent = GetObject().Parent();
  if (!parent || parent->ChildCount() == 0) return;
  int p = GetObject().SiblingIndex();
  int k = parent->Child(0).ChildCount();
  for (int j = 0; j < GetObject().ChildCount(); ++j) {
    engine::Object& button = GetObject().Child(j);
    if (auto* label = button.GetInChildren<engine::Text>(true)) label->SetText(std::to_string(p * k + j + 1));
  }
}

void LoadTheme::OnStart() {
  int chosen = ThemeSelect::id;
  if (chosen < 0 || chosen >= GetObject().ChildCount()) chosen = 0;
  for (int i = 0; i < GetObject().ChildCount(); ++i)
    GetObject().Child(i).SetActive(i == chosen);
}

// A stored theme outside 0 to 3 counts as 0, so the item with that id is selected instead of none.
void ThemeSelect::OnCreate() {
  auto stored = static_cast<int>(GetEngine().Preferences().GetInt("SelectedTheme", 0));
  if (stored < 0 || stored >= kThemes) stored = 0;
  if (theme_id == stored) Select();
}

// The previous item is released before the static is overwritten, as it could not be reached
// afterwards.
void ThemeSelect::Select() {
  if (selected && selected.Get() != this) selected->Deselect();
  selected = this;
  id = theme_id;
  GetEngine().Preferences().SetInt("SelectedTheme", theme_id);
  if (usg) usg->SetActive(true);
  if (use) use->SetActive(false);
}

void ThemeSelect::Deselect() {
  if (usg && usg->ActiveSelf()) {
    usg->SetActive(false);
    if (use) use->SetActive(true);
  }
}

}  // namespace snake_blocks
