/*
 * Builds an alpha tween from a getter and a setter that hold the sprite by reference handle, not
 * by address.
 */
#include "ricochet/round/sprite_alpha.h"

namespace Ricochet {

engine::Tween TweenSpriteAlpha(engine::SpriteRenderer& sprite, float to, float seconds) {
  // Both closures may run after the sprite is gone; the handle then tests false, the getter gives
  // 0 and the setter does nothing.
  engine::Ref<engine::SpriteRenderer> target(sprite);
  engine::TweenTarget<float> alpha{.object = sprite.GetObject(),
                                   .property = engine::Animated::Alpha,
                                   .get = [target] { return target ? target->GetColor().a : 0.0f; },
                                   .set =
                                       [target](float a) {
                                         if (target) target->SetColor(target->GetColor().WithAlpha(a));
                                       }};
  return engine::Animate(alpha, engine::TweenSpec<float>{.to = to, .seconds = seconds});
}

}  // namespace Ricochet
