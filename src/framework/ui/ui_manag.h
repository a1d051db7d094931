#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/support/math.h"
#include "framework/core/singleton.h"
#include "framework/ui/arguments.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
}  // namespace engine

namespace QIB::UI {

class FadeImage;
class UIMessage;

// The Ricochet game's interface, on its canvas: opens layers by name from the templates under "UI/", keeps one
// current heads-up layer, stacks popups and tips, closes the top one on the back key, and shows message boxes,
// screen fades and progress overlays. The canvas is fitted to the screen's shape, safe area and top banner.
class UiManag : public Generic::SingletonBehaviour<UiManag> {
 public:
  // The layout for screens up to one width-to-height ratio.
  struct RatioConfig {
    std::string m_comment;  // a label for the log
    float m_ratio = 0;      // width divided by height
    float m_topOffset = 0;  // the root layer's top edge from the top of its area, units (negative: lower)
    float m_bottomOffset = 0;
    float m_canvasScalerMatch = 0;  // 0 keeps the width, 1 the height
    bool m_availableTopBanner = false;
  };

  engine::Ref<engine::Camera> m_camera;  // empty: the main camera
  engine::Ref<engine::Canvas> m_canvas;  // empty: the canvas on this object
  bool m_usingSafeCanvas = true;
  engine::Ref<engine::Object> m_rootLayer;     // the area the safe area and ratio offsets shape
  engine::Ref<engine::Object> m_hudLayer;      // parent of the current heads-up layer
  engine::Ref<engine::Object> m_popupLayer;    // parent of popups and tips
  engine::Ref<engine::Object> m_popupStorage;  // a hidden parent where closed heads-up layers wait
  engine::Ref<engine::Object> m_blankProgressBar;
  engine::Ref<engine::Object> m_systemProgressBar;
  engine::Ref<FadeImage> m_fadeController;  // empty: the first fade image below this object
  std::string m_uiPath = "UI";
  std::vector<RatioConfig> m_ratioConfigs;
  float m_bannerSize = 96;  // units kept free for a banner at the top

  // Opens the layer of a name; null when its template is missing or holds no layer (logged).
  UILayer* Open(std::string_view name, ArgumentList arguments = {});
  template <class T>
  T* Open(std::string_view name, ArgumentList arguments = {}) {
    return dynamic_cast<T*>(Open(name, std::move(arguments)));
  }
  // Opens a layer and runs onClosed once when it has closed; when it cannot be opened, runs onClosed at
  // once, so a caller that waits for the layer goes on as if it had closed.
  UILayer* Open(std::string_view name, ArgumentList arguments, std::function<void()> onClosed);
  // The stored heads-up layer of a name, or null.
  UILayer* Find(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // A layer of the name is on the popup stack.
  bool IsOpen(std::string_view name) const;
  // A popup is open: any stacked layer, unless the only one is a tip.
  bool IsModalOpen() const;
  // Some interface element lies under the pointer.
  bool IsPointerOverUIObject() const;
  // A modal layer is open or the pointer is over the interface: the board ignores touches then.
  bool IsCoveredUI() const { return IsModalOpen() || IsPointerOverUIObject(); }
  // Every interface element that takes the pointer at a reference-screen point, topmost first.
  std::vector<engine::Graphic*> GetRaycasts(engine::Vec2 screen) const;
  // Adds a layer to the stored list under its name, hidden; a taken name is only logged.
  void Register(UILayer& layer);

  // The manager's camera, or null when no manager lives.
  static engine::Camera* Camera();
  // The drawn area's width over its height.
  float AspectRatio() const;
  // The canvas's reference width over its height; the camera's ratio without a canvas.
  float ReferenceAspectRatio() const;
  const RatioConfig* CurrentRatioConfig() const { return m_hasRatio ? &m_currentRatio : nullptr; }

  // With useBlank and a blank overlay, shows or hides that; otherwise the system overlay, if any.
  void ShowProgress(bool visible, bool useBlank);
  // Fades the overlay out over real seconds, then after the game seconds plus 0.05 runs the action and hides
  // the overlay unless a later fade still runs. Without an overlay the action runs at once.
  void FadeIn(float duration, Action action);
  // Fades the overlay in; it stays opaque after the action has run.
  void FadeOut(float duration, Action action);
  // Fades in, runs the action, and fades out again.
  void FadeCall(Action action, float duration);
  // Fades under way.
  int RunningFades() const { return m_runningFades; }

  // Message boxes, on the layer "Message". The plain forms look their texts up; the indirect ones show
  // what they are given (MessageIndirect only its message).
  static UIMessage* MessageBox(std::string_view caption, std::string_view message);
  static UIMessage* MessageIndirect(std::string_view caption, std::string_view message);
  static UIMessage* MessageBox(std::string_view caption, std::string_view message, Action callback,
                               std::string_view buttonText);
  static UIMessage* MessageBoxIndirect(std::string_view caption, std::string_view message, Action callback,
                                       std::string_view buttonText);
  static UIMessage* MessageBox(std::string_view caption, std::string_view message, Action leftCallback,
                               std::string_view leftText, Action rightCallback, std::string_view rightText);
  static UIMessage* MessageBoxIndirect(std::string_view caption, std::string_view message, Action leftCallback,
                                       std::string_view leftText, Action rightCallback, std::string_view rightText);

  // Open popups and tips, the last on top.
  std::vector<UILayer*> PopupStack() const;
  UILayer* CurrentHud() const { return m_curHudLayer.Get(); }
  // Takes back a layer that has closed: a popup leaves the stack and is destroyed, a heads-up layer is hidden
  // and kept for its next opening. Without a manager it is destroyed or hidden all the same.
  static void TakeBack(UILayer& layer);

  void OnUpdate() override;

 protected:
  void OnAwakeSingleton() override;
  void OnInitialize() override;
  void OnDestroySingleton() override;

 private:
  static UIMessage* OpenMessage(ArgumentList arguments);
  UILayer* Obtain(std::string_view name);
  void Place(UILayer& layer);
  void ApplyRatio(const RatioConfig& config);
  void FitSafeArea();
  void OnBackKey();
  void Release(UILayer& layer);
  bool BeginFade();
  void EndFade(const Action& action, bool hide);
  engine::Routine FadeInRoutine(float duration, Action action);
  engine::Routine FadeOutRoutine(float duration, Action action);
  engine::Routine FadeCallRoutine(Action action, float duration);

  std::map<std::string, engine::Ref<UILayer>, std::less<>> m_storedLayerList;
  std::vector<engine::Ref<UILayer>> m_popupLayerStack;
  engine::Ref<UILayer> m_curHudLayer;
  RatioConfig m_currentRatio;
  bool m_hasRatio = false;
  int m_runningFades = 0;
};

}  // namespace QIB::UI
