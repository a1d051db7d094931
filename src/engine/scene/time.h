#pragma once

namespace engine {

// The clocks of a frame, in seconds.
struct Time {
  float deltaTime = 0;            // game seconds of this frame: real seconds times the time scale, clamped
  float unscaledDeltaTime = 0;    // real seconds of this frame, clamped
  double time = 0;                // game seconds since start
  double unscaledTime = 0;        // real seconds since start
  float timeScale = 1;            // 0 stops game time; frames, input and unscaled animation go on
  float fixedDeltaTime = 0.02f;   // one physics step
  float maximumDeltaTime = 0.1f;  // a longer frame counts as this long
  long frameCount = 0;
  bool inPhysicsStep = false;  // true while physics-step hooks run
};

}  // namespace engine
