/*
 * Both lookups test IsValidInstance() before touching Instance(), so asking for a camera without a
 * live manager yields null.
 */
#include "framework/ui/floating/floating_manager.h"

#include "engine/render/camera.h"

namespace QIB::UI {

engine::Camera* FloatingManager::MainCamera() {
  return IsValidInstance() ? Instance()->m_mainCamera.Get() : nullptr;
}

engine::Camera* FloatingManager::UICamera() {
  return IsValidInstance() ? Instance()->m_uiCamera.Get() : nullptr;
}

}  // namespace QIB::UI
