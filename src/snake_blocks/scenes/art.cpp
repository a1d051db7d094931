/*
 * Makes the two kinds of child object that scene templates share, a number label and a particle
 * burst. Both return the component instead of the object, so a caller can still move the label or
 * adjust the burst's settings.
 */
#include "snake_blocks/scenes/art.h"

#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace snake_blocks {

engine::WorldText& Number(engine::Object& parent, const char* name, float height, int order, engine::Color colour) {
  engine::Object& label = parent.CreateChild(name);
  auto& text = label.Add<engine::WorldText>();
  text.SetSize(height);
  text.SetColor(colour);
  text.SetSortingOrder(order);
  return text;
}

engine::ParticleSystem& Burst(engine::Object& parent, const char* name, engine::Color colour, int count, int order) {
  engine::Object& object = parent.CreateChild(name);
  auto& burst = object.Add<engine::ParticleSystem>();
  // The end colour is the start colour at alpha 0, so the squares fade out without changing hue.
  burst.SetSettings({.burst = count,
                     .lifetimeMin = 0.3f,
                     .lifetimeMax = 0.6f,
                     .speedMin = 1,
                     .speedMax = 3.5f,
                     .drag = 2,
                     .sizeMin = 0.06f,
                     .sizeMax = 0.14f,
                     .startColour = colour,
                     .endColour = colour.WithAlpha(0)});
  burst.SetSortingOrder(order);
  return burst;
}

}  // namespace snake_blocks
