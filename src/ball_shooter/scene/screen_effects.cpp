#include "ball_shooter/scene/screen_effects.h"

#include "ball_shooter/effects/decorations.h"
#include "ball_shooter/effects/elastic_spawn_from_side.h"
#include "ball_shooter/effects/fade_effects.h"
#include "ball_shooter/effects/gui_canvas.h"
#include "ball_shooter/effects/gui_element.h"
#include "ball_shooter/effects/scale_effects.h"
#include "ball_shooter/effects/slide_effects.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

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
    // It trembles too, as time runs out.
    auto& shake = ring->Add<ShakingEffect>();
    shake.shakingPower = 2;
    shake.shakingVelocity = 0.04f;
    // The seconds blink on the beat of the count, as an arcade's "continue?" does.
    if (engine::Object* seconds = ring->FindChild("Seconds")) {
      auto& blink = seconds->Add<IntermittentVisibility>();
      blink.visibleDuration = 0.75f;
      blink.hiddenDuration = 0.25f;
    }
  }
  offer.Add<GUICanvas>();
}

void AddScoreFlare(engine::Object& parent, float y) {
  namespace look = hub_services::look;
  const look::Place place{.anchor = {0.5f, 1}, .position = {0, -y}, .size = {300, 300}};
  // A bright burst that fades as the score lands, over a flare that fades in and keeps tumbling.
  engine::Object& flare = look::Node(parent, "Flare", place);
  auto& rays = flare.Add<engine::Image>();
  rays.SetSprite("ball_shooter/flare");
  rays.SetColor(look::palette::shooter.WithAlpha(0.5f));
  rays.SetRaycastTarget(false);
  flare.Add<RotateFlareHolder>();
  auto& fadeIn = flare.Add<FadeIn>();
  fadeIn.animationVelocity = 1.2f;
  Element(flare, 0.15f).spawnEffects.emplace_back(fadeIn);

  engine::Object& flash = look::Node(parent, "Flash", place);
  auto& glow = flash.Add<engine::Image>();
  glow.SetSprite("common/glow");
  glow.SetColor(look::palette::white.WithAlpha(0.8f));
  glow.SetRaycastTarget(false);
  auto& fadeOut = flash.Add<FadeOut>();
  fadeOut.animationVelocity = 1.6f;
  Element(flash, 0.1f).spawnEffects.emplace_back(fadeOut);
}

void DressResult(engine::Object& root, const ResultParts& parts) {
  if (engine::RectTransform* rect = parts.title.Rect()) {
    // The title drops in from the card's top edge, bounces and settles where it stands: 85 % of the way.
    const float y = rect->AnchoredPosition().y;
    auto& drop = parts.title.Add<BouncingEffect>();
    drop.startPos = y + 60;
    drop.endPos = y - 60 / drop.targetReachPoint + 60;
  }
  GrowIn(parts.score, 0.1f, 0.25f);
  SlideIn(parts.coins, SpawnFromSide::Side::left, 0.15f);
  SlideIn(parts.rank, SpawnFromSide::Side::right, 0.2f);
  if (engine::RectTransform* rect = parts.actions.Rect()) {
    // The buttons are flung up from below the card, past their place, and pulled back to it. The fling
    // slows to a stop short of its far point, a little above their place and clear of the rank row.
    const engine::Vec2 at = rect->AnchoredPosition();
    auto& fling = parts.actions.Add<ElasticSpawnFromSide>();
    fling.startPoint = at - engine::Vec2{0, 300};
    fling.pointToReachWhenResistanceEqualPower = at + engine::Vec2{0, 80};
    fling.finalPosition = at;
    fling.elasticPower = 100;
    fling.returningPower = 60;
    fling.secondsToWaitToStart = 0.3f;
    Element(parts.actions, 0).spawnEffects.emplace_back(fling);
  }
  root.Add<GUICanvas>();
}

}  // namespace ball_shooter
