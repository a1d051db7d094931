/*
 * Forwards the game's sound requests to the shared sound service, which is looked up afresh on
 * each request. The engine argument is not used by any of them.
 */
#include "ball_shooter/core/sound.h"

#include "hub_services/sound/sound_manager.h"

namespace ball_shooter::sound {
namespace {
// The shared service, which lives from the start-up scene on; rule tests run without it.
template <class Call>
void Ask(Call call) {
  // No pointer is kept between calls, so a request made while there is no service is dropped, not
  // queued for later.
  if (hub_services::SoundManager* service = hub_services::SoundManager::_inter()) call(*service);
}
}  // namespace

// This one does not pass through Ask: it calls the service's free function, so the null check
// above does not cover it.
void ButtonClick(engine::Engine&) {
  hub_services::ClickSound();
}
void GameOver(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.gameover(); });
}
void PlayBallsBg(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayBallsBg(); });
}
void PlayBounceAudio(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayBounceAudio(); });
}
void PlayBrickHitAudio(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayBrickHitAudio(); });
}
void PlayCoinAudio(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayCoinAudio(); });
}
void PlayLaserAudio(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayLaserAudio(); });
}
void PlayPlusOneAudio(engine::Engine&) {
  Ask([](hub_services::SoundManager& s) { s.PlayPlusOneAudio(); });
}

}  // namespace ball_shooter::sound
