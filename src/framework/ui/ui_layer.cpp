#include "framework/ui/ui_layer.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "framework/tween/tweener.h"
#include "framework/ui/group_alpha.h"
#include "framework/ui/ui_manag.h"

namespace QIB::UI {

engine::Object& UILayer::Content() const {
  engine::Object* content = m_contentTransform.Get();
  return content ? *content : GetObject();
}

void UILayer::OnCreate() {
  m_canvasGroup = GetObject().Get<engine::CanvasGroup>();
}

void UILayer::OnStart() {
  m_isStarted = true;
}

void UILayer::Open(ArgumentList arguments) {
  m_arguments = std::move(arguments);
  m_state = State::Opened;
  if (m_layerType != Type::Hud && m_usingDefaultAnimation && m_canvasGroup) PlayOpenAnimation();
  OnOpen();
}

void UILayer::PlayOpenAnimation() {
  // Real time, so a dialog opened over a paused round still eases in.
  m_canvasGroup->SetAlpha(0);
  engine::Animate(
      GroupAlphaOf(*m_canvasGroup),
      engine::TweenSpec<float>{.to = 1, .seconds = m_tweenDuration, .ease = m_openEaseType, .unscaled = true});
  if (!m_usingOpenAnimation) return;
  engine::Object& content = Content();
  content.GetTransform().SetLocalScale({1, 0});
  engine::TweenScaleY(content, {.to = 1, .seconds = m_tweenDuration, .ease = m_openEaseType, .unscaled = true});
}

void UILayer::OnOpen() {
  if (m_playDefaultTweener) PlayDefaultTweener(true);
}

void UILayer::Close() {
  if (m_state != State::Opened) return;
  m_state = State::Closing;
  if (m_playDefaultTweener) PlayDefaultTweener(false);
  if (m_layerType == Type::Hud || !m_usingDefaultAnimation || !m_canvasGroup) {
    OnClose();
    return;
  }
  engine::Animate(GroupAlphaOf(*m_canvasGroup),
                  engine::TweenSpec<float>{.to = 0, .seconds = 0, .ease = m_closeEaseType, .unscaled = true});
  if (m_usingCloseAnimation)
    engine::TweenScaleY(Content(), {.to = 0, .seconds = 0, .ease = m_closeEaseType, .unscaled = true});
  // The hand-back waits for the next update, as the zero-length fade does, but not on its completion: a
  // direct set of the alpha would replace the fade and leave the layer open for good.
  StartRoutine(FinishClosing());
}

engine::Routine UILayer::FinishClosing() {
  co_await engine::NextFrame();
  if (m_state == State::Closing) OnClose();
}

void UILayer::OnClose() {
  if (m_state == State::Closed) return;
  m_state = State::Closed;
  UiManag::TakeBack(*this);
  if (OnClosedCallback) {
    auto callback = std::move(OnClosedCallback);
    OnClosedCallback = nullptr;
    callback();
  }
}

void UILayer::PlayDefaultTweener(bool forward) {
  for (auto& ref : m_defaultTweeners) {
    if (Tween::Tweener* tween = ref.Get()) tween->Play(forward);  // Play rewinds first
  }
}

void UILayer::ForceResetDefTweener() {
  for (auto& ref : m_defaultTweeners) {
    if (Tween::Tweener* tween = ref.Get()) tween->ResetToBeginning();
  }
}

}  // namespace QIB::UI
