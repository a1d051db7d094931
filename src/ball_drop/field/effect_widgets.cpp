/*
 * Times the short-lived effects of the field, particle bursts and floating texts. Each counts down
 * in OnUpdate by the frame's delta time and then clears itself, which deactivates it and returns
 * it to the game's pool, or destroys it on request. The game enables the object first and then
 * calls PSInit or TextInit to start it with its colour.
 */
#include "ball_drop/field/effect_widgets.h"

#include <algorithm>

#include "ball_drop/field/game.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace ball_drop {

void PSWidget::PSInit(engine::Color colour) {
  if (!particles) return;
  particles->Settings().startColour = colour;
  particles->Settings().endColour = colour.WithAlpha(0);
  particles->Clear();
  particles->Play();
}

void PSWidget::OnEnable() {
  // The extra 0.05 s lets the longest-lived particle finish before the object is switched off.
  endTim = particles ? particles->Settings().lifetimeMax + 0.05f : 0.5f;
  Widget::OnEnable();
}

void PSWidget::OnUpdate() {
  endTim -= GetEngine().GetTime().deltaTime;
  if (endTim <= 0) Clear(false);
}

void PSWidget::Clear(bool isRemove) {
  GetObject().SetActive(false);
  if (isRemove) {
    GetObject().Destroy();
  } else if (game) {
    game->RecyclePS(*this);
  }
}

void TextWidget::TextInit(const std::string& words, engine::Color colour, float fontSize) {
  if (text) {
    // Font sizes are in the field's old type units, eight to a field unit.
    text->SetSize(fontSize / 8.0f);
    text->SetText(words);
    text->SetColor(colour.WithAlpha(1));
  }
  toEndTim = 1;
}

void TextWidget::OnUpdate() {
  float dt = GetEngine().GetTime().deltaTime;
  toEndTim = std::max(toEndTim - dt, 0.0f);
  engine::Vec2 at = GetTransform().LocalPosition();
  // The rise slows as time runs out, adding up to about 40 units over the second. The fade fills
  // the last half: 0.25 s left gives alpha 0.5.
  GetTransform().SetLocalPosition({at.x, at.y + toEndTim * 80 * dt});
  if (text && toEndTim <= 0.5f) text->SetColor(text->GetColor().WithAlpha(std::clamp(toEndTim * 2, 0.0f, 1.0f)));
  if (toEndTim <= 0) Clear(false);
}

void TextWidget::Clear(bool isRemove) {
  GetObject().SetActive(false);
  if (isRemove) {
    GetObject().Destroy();
  } else if (game) {
    game->RecycleText(*this);
  }
}

}  // namespace ball_drop
