#pragma once
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"

namespace Ricochet {

// Fades one sprite's alpha, keeping its colour; the tween ends by itself when the sprite goes away.
engine::Tween TweenSpriteAlpha(engine::SpriteRenderer& sprite, float to, float seconds);

}  // namespace Ricochet
