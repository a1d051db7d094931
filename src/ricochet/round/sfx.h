#pragma once
#include <string_view>

namespace engine {
class Engine;
struct AudioClip;
}  // namespace engine

namespace Ricochet {

// The clip at a path ("sound/ricochet/brick_hit") when the game ships it; null, with a warning line, otherwise.
// Cells look their clips up once, when made, so that nothing is read from disk during a volley.
const engine::AudioClip* FindSfx(engine::Engine& engine, std::string_view path);
// Plays an effect once; nothing without a clip, a sound device or with the sound switched off.
void PlaySfx(engine::Engine& engine, const engine::AudioClip* clip);
// A short vibration on a destroyed brick, when the shared "Vibrate" preference allows it.
void VibrateOnHit(engine::Engine& engine);

}  // namespace Ricochet
