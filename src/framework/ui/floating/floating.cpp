/*
 * Places a pop-up, replays the tweens beneath it and counts down its life. Activate stores the
 * world position, and each late update maps it through CalcPosition again, so a subclass moves the
 * pop-up by changing m_position.
 */
#include "framework/ui/floating/floating.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "framework/tween/tweener.h"
#include "framework/ui/floating/floating_manager.h"

namespace QIB::UI {

void Floating::OnCreate() {
  m_tweenerArray.clear();
  for (Tween::Tweener* tween : GetObject().GetAllInChildren<Tween::Tweener>(true))
    m_tweenerArray.emplace_back(tween);
}

void Floating::Activate(engine::Vec2 position) {
  m_isValid = true;
  m_uiCamera = FloatingManager::UICamera();
  m_position = position;
  GetTransform().SetPosition(CalcPosition(position));
  if (!m_autoPlayTweener) return;
  for (auto& ref : m_tweenerArray)
    if (Tween::Tweener* tween = ref.Get()) tween->PlayForward();  // it rewinds first
  m_tweenDuration = m_duration;
}

bool Floating::IsInUICamera(engine::Vec2 position) const {
  engine::Camera* camera = m_uiCamera.Get();
  if (!camera) return false;
  // The test is about the origin, so position must be relative to the view's centre: a view 10
  // wide accepts x from -5 to 5.
  engine::Rect view = camera->ViewRect(GetEngine().GetViewport());
  return std::fabs(position.x) <= view.w / 2 && std::fabs(position.y) <= view.h / 2;
}

int Floating::GetOrderValue() const {
  return static_cast<int>(GetTransform().Position().y);
}

void Floating::OnLateUpdate() {
  GetTransform().SetPosition(CalcPosition(m_position));
  // A life of 0 never counts down; 0.5 at 0.2 a frame leaves 0.3, then 0.1, then falls below 0 and
  // releases.
  if (!m_autoDisappear || m_tweenDuration <= 0) return;
  m_tweenDuration -= GetEngine().GetTime().deltaTime;
  if (m_tweenDuration <= 0) Release();
}

}  // namespace QIB::UI
