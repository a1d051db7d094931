#pragma once
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Ricochet {

// Jolts the main camera by a quick random zoom-out that dies away, for hits with weight.
class CameraShake : public engine::Component {
 public:
  static CameraShake* Instance() { return s_instance.Get(); }
  bool debugMode = false;
  float shakeAmount = 0.2f;
  float shakeDuration = 0.015f;
  float smoothAmount = 5;
  bool smooth = false;

  void ShakeCamera(float amount, float duration);
  void ShakeCamera();
  bool IsRunning() const { return isRunning; }
  float DefaultSize() const { return m_defValue; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine Shake();
  engine::Routine SettleAfterStart();
  static inline engine::Ref<CameraShake> s_instance;
  float shakePercentage = 0, startAmount = 0, startDuration = 0;
  bool isRunning = false;
  float m_defValue = 7;
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace Ricochet
