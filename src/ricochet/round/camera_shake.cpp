/*
 * Shakes the main camera by adding a random, shrinking offset to its orthographic size each frame.
 * Both ShakeCamera calls only fill in shared fields that the Shake routine rereads every frame, so
 * one routine serves every request and puts back the size captured in OnStart when it ends.
 */
#include "ricochet/round/camera_shake.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "platform/log.h"

namespace Ricochet {

void CameraShake::OnCreate() {
  if (!s_instance) s_instance = this;
}

void CameraShake::OnDestroy() {
  // A second instance going away leaves the registered one in place.
  if (s_instance.Get() == this) s_instance = nullptr;
}

void CameraShake::OnStart() {
  m_camera = engine::Camera::Main(GetEngine());
  if (m_camera) m_defValue = m_camera->OrthographicSize();
  if (debugMode) ShakeCamera();
  StartRoutine(SettleAfterStart());
}

engine::Routine CameraShake::SettleAfterStart() {
  co_await engine::Seconds(5);
  platform::LogDebug(",,,,,,,,,,,,,,,,,,");
  if (auto* own = GetObject().Get<engine::Camera>()) own->SetOrthographicSize(7);
}

void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount = startAmount = amount;
  shakeDuration = startDuration = duration;
  // While a shake runs, the new values retune it; a second routine would compete for the camera's
  // size.
  if (!isRunning) StartRoutine(Shake());
}

void CameraShake::ShakeCamera() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) StartRoutine(Shake());
}

engine::Routine CameraShake::Shake() {
  isRunning = true;
  while (true) {
    engine::Camera* camera = m_camera.Get();
    if (shakeDuration <= 0.01f) {
      if (camera) camera->SetOrthographicSize(m_defValue);
      isRunning = false;
      co_return;
    }
    float offset = GetEngine().GetRandom().Range(0.0f, shakeAmount);
    shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0;
    shakeAmount = shakePercentage * startAmount;
    // The duration decays in proportion to itself, so it is a level and not seconds: from 0.02 at
    // 60 frames a second it falls to 0.01 after about 42 frames. Capping the step at 1 keeps it
    // from going negative on a long frame.
    shakeDuration -= shakeDuration * std::min(GetEngine().GetTime().deltaTime, 1.0f);
    if (camera) camera->SetOrthographicSize(m_defValue + offset);
    co_await engine::NextFrame();
  }
}

}  // namespace Ricochet
