#include "ball_shooter/scene/screen_effects.h"

#include "ball_shooter/effects/gui_canvas.h"
#include "ball_shooter/effects/gui_element.h"
#include "ball_shooter/effects/scale_effects.h"
#include "ball_shooter/effects/slide_effects.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace ball_shooter {
namespace {

GUIElement& Element(engine::Object& object, float delay) {
  auto& element = object.Add<GUIElement>();
  element.secondsToWaitToStart = delay;
  return element;
}

void SlideIn(engine::Object& object, SpawnFromSide::Side side, float delay) {
  auto& slide = object.Add<SpawnFromSide>();
  slide.side = side;
  slide.animationVelocity = 2400;
  slide.afterMaxPointReachedAnimationVelocity = 300;
  slide.maxReachOffset = 24;
  Element(object, delay).spawnEffects.emplace_back(slide);
}

void GrowIn(engine::Object& object, float delay, float overshoot = 0.15f) {
  auto& grow = object.Add<Enlarge>();
  grow.enlargmentVelocity = 7;
  grow.maxDilatationOffset = overshoot;
  Element(object, delay).spawnEffects.emplace_back(grow);
}

}  // namespace

void DressHud(const std::vector<engine::Object*>& leftButtons, engine::Object& scores, engine::Object& coins) {
  engine::Object* hud = scores.Parent();
  for (engine::Object* button : leftButtons)
    SlideIn(*button, SpawnFromSide::Side::left, 0);
  SlideIn(coins, SpawnFromSide::Side::right, 0.05f);
  GrowIn(scores, 0.1f);
  if (hud) hud->Add<GUICanvas>();
}

void DressOffer(engine::Object& offer) {
  if (engine::Object* ring = offer.FindPath("Dialog/Panel/Body/Countdown")) {
    auto& beat = ring->Add<Pulsate>();
    beat.enlargmentVelocity = 0.6f;
    beat.maxDilatationOffset = 0.08f;
    Element(*ring, 0.3f).spawnEffects.emplace_back(beat);
  }
  offer.Add<GUICanvas>();
}

void DressResult(engine::Object& root, const ResultParts& parts) {
  GrowIn(parts.score, 0.1f, 0.25f);
  SlideIn(parts.coins, SpawnFromSide::Side::left, 0.15f);
  SlideIn(parts.rank, SpawnFromSide::Side::right, 0.2f);
  for (engine::Button* button : parts.buttons)
    GrowIn(button->GetObject(), 0.3f, 0.1f);
  root.Add<GUICanvas>();
}

}  // namespace ball_shooter
