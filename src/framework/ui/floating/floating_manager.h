#pragma once
#include "engine/scene/ref.h"
#include "framework/core/singleton.h"

namespace engine {
class Camera;
}

namespace QIB::UI {

// Holds the cameras the pop-ups are placed by.
class FloatingManager : public Generic::SingletonBehaviour<FloatingManager> {
 public:
  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<engine::Camera> m_uiCamera;

  // The live manager's cameras, or null.
  static engine::Camera* MainCamera();
  static engine::Camera* UICamera();

 protected:
  void OnInitialize() override {}
};

}  // namespace QIB::UI
