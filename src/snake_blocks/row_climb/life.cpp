/*
 * Takes a block's value from its label text at creation, then counts it down hit by hit, redrawing
 * number and colour. The hit that reaches 0 plays the shared burst and hides the slot above the
 * block.
 */
#include "snake_blocks/row_climb/life.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "snake_blocks/row_climb/paricals.h"
#include "snake_blocks/row_climb/timed_powers.h"

namespace snake_blocks {

engine::Color Life::ColourOf(int value) {
  // A value of 3 gives x = 0.75 and the colour (0.25, 0.75, 1); above 12, x stays 0.
  float x = std::max(0.0f, static_cast<float>(12 - value) / 12.0f);
  return {1 - x, x, 1, 1};
}

void Life::OnCreate() {
  if (!text_to_display && GetObject().ChildCount() > 0) text_to_display = GetObject().Child(0).Get<engine::WorldText>();
  if (text_to_display) life_count = std::atoi(text_to_display->Text().c_str());
  Show();
}

void Life::Show() {
  if (text_to_display) text_to_display->SetText(std::to_string(life_count));
  if (life_count != 0)
    if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) sprite->SetColor(ColourOf(life_count));
}

void Life::damage() {
  // Contacts can go on after the last hit; this keeps the burst from playing twice.
  if (life_count <= 0) return;
  life_count = Destroyer::active ? 0 : life_count - 1;
  Show();
  if (life_count != 0) return;
  engine::Object& at = GetObject().ChildCount() > 2 ? GetObject().Child(2) : GetObject();
  engine::Vec2 where = at.GetTransform().Position();
  if (Paricals* effects = Paricals::me()) effects->PlayParticals(where.x, where.y);
  if (engine::Object* slot = GetObject().Parent()) slot->SetActive(false);
}

}  // namespace snake_blocks
