#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/ui/arguments.h"

namespace engine {
class CanvasGroup;
}
namespace QIB::Tween {
class Tweener;
}

namespace QIB::UI {

// The root component of a screen or dialog template stored under "UI/": the UI manager opens it by name with
// an argument list and takes it back when it has closed. Screens override OnOpen, OnClose and Back and call
// the base first.
class UILayer : public engine::Component {
 public:
  enum class Type : std::int32_t { Hud = 0, Popup = 1, Tip = 2 };
  // An offset for one aspect ratio; kept with the template, not applied.
  struct RatioOffset {
    engine::Ref<engine::Object> m_offsetTarget;
    engine::Vec2 m_offset;
  };
  struct RatioOffsetTarget {
    std::string m_comment;
    float m_ratio = 0;
    std::vector<RatioOffset> m_offsets;
  };

  Type m_layerType = Type::Popup;
  bool m_closeByBackkey = false;                   // the back key closes it while it is on top of the stack
  engine::Ref<engine::Object> m_contentTransform;  // what the open and close animations scale; empty: the layer
  bool m_usingDefaultAnimation = true;             // fade in on open and out on close
  bool m_usingOpenAnimation = true;                // also grow the content vertically on open
  bool m_usingCloseAnimation = true;               // also shrink it on close
  float m_tweenDuration = 0.3f;                    // seconds of the open animation
  engine::Ease m_openEaseType = engine::Ease::OutQuad;
  engine::Ease m_closeEaseType = engine::Ease::InQuad;
  // Run once when the layer has closed, then cleared.
  std::function<void()> OnClosedCallback;
  bool m_playDefaultTweener = true;  // the default tweens play forward on open, backward on close
  std::vector<engine::Ref<Tween::Tweener>> m_defaultTweeners;
  std::string m_openClipName = "dialog_open";
  std::string m_closeClipName = "dialog_close";
  std::vector<RatioOffsetTarget> m_ratioTargets;

  // Stores the arguments, plays the open animation and calls OnOpen. The manager calls it.
  void Open(ArgumentList arguments);
  // Starts closing; it acts once per opening, so a second call before the layer has closed does nothing.
  virtual void Close();
  // Asked on the back key when no popup is open; true when the layer handled it.
  virtual bool Back() { return false; }
  virtual void UpdateScreenRatio() {}
  // Rewinds each default tween and plays it in the direction.
  void PlayDefaultTweener(bool forward);
  // Rewinds each default tween and shows its start state at once.
  void ForceResetDefTweener();

  const ArgumentList& Arguments() const { return m_arguments; }
  bool IsStarted() const { return m_isStarted; }
  // Open and not closing.
  bool IsOpened() const { return m_state == State::Opened; }
  engine::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
  engine::Object& Content() const;

  void OnCreate() override;
  void OnStart() override;

 protected:
  virtual void OnOpen();
  // Hands the layer back to the manager, then runs OnClosedCallback once.
  virtual void OnClose();

 private:
  enum class State { Opened, Closing, Closed };
  void PlayOpenAnimation();
  engine::Routine FinishClosing();
  ArgumentList m_arguments;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  bool m_isStarted = false;
  State m_state = State::Opened;  // a layer placed by a builder may close once too
};

}  // namespace QIB::UI
