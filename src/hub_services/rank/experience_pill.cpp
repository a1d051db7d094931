/*
 * Builds the experience pill and wires it to an ExperienceCounter, which drives it from then on.
 * ExperiencePill makes the pill, tints its number and star, and hands the counter the text to
 * write, the particle system Sparkle builds and the tick sound. The counter uses them at each
 * step, so the wiring belongs before the count begins.
 */
#include "hub_services/rank/experience_pill.h"

#include "engine/audio/audio_library.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/rank/experience_counter.h"

namespace hub_services {

namespace {

// A glow of the rank's colour thrown off the pill's star at each step. It starts at the star, not at the "+n",
// and is drawn beneath the number, so the count stays readable while the stars fly.
engine::ParticleSystem& Sparkle(engine::Object& pill, engine::Object& number) {
  engine::Object& holder =
      look::Node(pill, "Sparkle", {.anchor = {0, 0.5f}, .pivot = {0.5f, 0.5f}, .position = {38, 0}, .size = {10, 10}});
  // Takes over the number's place in the sibling order, which is what puts the glow beneath the
  // digits.
  holder.SetSiblingIndex(number.SiblingIndex());
  auto& system = holder.Add<engine::ParticleSystem>();
  const engine::Color glow = engine::Lerp(look::palette::ricochet, engine::Color::White(), 0.45f);
  auto* sprites = pill.GetEngine().GetSystem<engine::SpriteLibrary>();
  // A star lives 0.3 to 0.6 seconds, ten to twenty of the counter's default 0.03 second steps.
  // Both colours are the same glow, so a star fades out without changing hue.
  system.SetSettings({.sprite = sprites ? sprites->Get("common/star") : nullptr,
                      .burst = 3,
                      .duration = 0.1f,
                      .lifetimeMin = 0.3f,
                      .lifetimeMax = 0.6f,
                      .speedMin = 70,
                      .speedMax = 170,
                      .drag = 2.5f,
                      .sizeMin = 10,
                      .sizeMax = 18,
                      .spinMin = -240,
                      .spinMax = 240,
                      .startColour = glow,
                      .endColour = glow.WithAlpha(0),
                      .additive = true,
                      .localSpace = true});
  holder.Add<engine::UiParticles>();
  return system;
}

}  // namespace

engine::Object& ExperiencePill(engine::Object& parent, const look::Place& place, ExperienceCounter& counter) {
  look::PillParts gain = look::Pill(
      parent,
      {.name = "Experience", .icon = "common/star", .text = "+0", .ground = look::palette::dusk, .place = place});
  gain.value.SetColor(look::palette::ricochet);
  if (gain.icon) gain.icon->SetColor(look::palette::ricochet);
  // The pill already reads "+0", the same text the counter's Begin shows, so nothing jumps when
  // the count is set up.
  counter.showXp = &gain.value;
  counter.Xpparticle = &Sparkle(gain.root, *gain.value.GetObject().Parent());
  if (auto* clips = parent.GetEngine().GetSystem<engine::AudioLibrary>())
    counter.coinIncreSound = clips->Get("sound/hub/coin_incre_sound");
  return gain.root;
}

}  // namespace hub_services
