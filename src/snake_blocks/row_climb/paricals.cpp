/*
 * Spawns short-lived bursts through one shared instance. Both public calls end in Play, which
 * makes the effect, tints it if a colour is given, starts it and schedules its removal.
 */
#include "snake_blocks/row_climb/paricals.h"

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"

namespace snake_blocks {

namespace {
engine::Ref<Paricals>& Slot() {
  static engine::Ref<Paricals> slot;
  return slot;
}
}  // namespace

Paricals* Paricals::me() {
  return Slot().Get();
}

void Paricals::OnCreate() {
  Slot() = this;
}

void Paricals::OnDestroy() {
  // Only the current holder empties the slot, so an older instance going away leaves its successor
  // in place.
  if (Slot().Get() == this) Slot() = nullptr;
}

void Paricals::PlayParticals(float x, float y) {
  Play(particals, {x, y}, 0.7f, nullptr);
}

void Paricals::PlayHit(float x, float y, engine::Color colour) {
  Play(hit, {x, y}, 0.4f, &colour);
}

void Paricals::Play(const engine::Template* recipe, engine::Vec2 at, float seconds, const engine::Color* colour) {
  if (!recipe) return;
  engine::Object& effect = GetEngine().Instantiate(*recipe, &GetObject());
  effect.GetTransform().SetPosition(at);
  if (auto* burst = effect.GetInChildren<engine::ParticleSystem>()) {
    if (colour) {
      burst->Settings().startColour = *colour;
      burst->Settings().endColour = colour->WithAlpha(0);
    }
    burst->Play();
  }
  // The effect may be gone before the delay ends, so the callback holds a reference it can test.
  engine::Ref<engine::Object> made(effect);
  Invoke(
      [made] {
        if (made) made->Destroy();
      },
      seconds);
}

}  // namespace snake_blocks
