#pragma once

namespace engine {
class Engine;
}

namespace ball_shooter::sound {

// The sounds the game asks the shared sound service for; each does nothing when there is no service.
void ButtonClick(engine::Engine& engine);
void GameOver(engine::Engine& engine);
void PlayBallsBg(engine::Engine& engine);
void PlayBounceAudio(engine::Engine& engine);
void PlayBrickHitAudio(engine::Engine& engine);
void PlayCoinAudio(engine::Engine& engine);
void PlayLaserAudio(engine::Engine& engine);
void PlayPlusOneAudio(engine::Engine& engine);

}  // namespace ball_shooter::sound
