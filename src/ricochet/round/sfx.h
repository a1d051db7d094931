#pragma once
#include <string_view>

namespace engine {
class Engine;
class Object;
struct AudioClip;
}  // namespace engine

namespace Ricochet {

// The clip at a path ("sound/ricochet/brick_hit") when the game ships it; null, with a warning line, otherwise.
// Cells look their clips up once, when made, so that nothing is read from disk during a volley.
const engine::AudioClip* FindSfx(engine::Engine& engine, std::string_view path);
// Plays an effect once; nothing without a clip, a sound device or with the sound switched off.
void PlaySfx(engine::Engine& engine, const engine::AudioClip* clip);
// A short vibration on a destroyed brick, when both the shared "Vibrate" preference and the game's own
// vibration option allow it.
void VibrateOnHit(engine::Engine& engine);
// Lays the game's own stored music and sound options over the shared switches of the sound service, for
// as long as owner (a scene of the game) lives; again after each change of them.
void ApplySoundOptions(engine::Object& owner);

}  // namespace Ricochet
