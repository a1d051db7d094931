/*
 * Carries layers from opening to return, fits the canvas to the screen, and drives fades and
 * message boxes. Open goes through Obtain, which reuses a stored layer or builds one from a
 * template, then Place, which parents and stacks it, then the layer's own Open. A layer that has
 * closed calls TakeBack, and Release destroys a popup or puts a HUD into storage. Stack and store
 * hold checked references, so an entry whose layer has ended reads as null. Fades share one
 * overlay and a count of running fades.
 */
#include "framework/ui/ui_manag.h"

#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "framework/core/scene.h"
#include "framework/core/template_library.h"
#include "framework/tables/text_table.h"
#include "framework/ui/fade_image.h"
#include "framework/ui/ui_message.h"

namespace QIB::UI {
namespace {

constexpr float kFadeSettle = 0.05f;  // game seconds a fade waits beyond its length before it acts

// Null objects and objects without a rect are passed over, so the layer references may be left
// empty.
void Stretch(engine::Object* object) {
  if (object && object->Rect()) object->Rect()->Fill();
}

// Sets the edges' distances from the anchors, keeping the anchors and pivot.
void SetOffsets(engine::RectTransform& rect, engine::Vec2 min, engine::Vec2 max) {
  engine::Vec2 size = max - min;
  rect.SetSizeDelta(size);
  // With min y 20, max y -40 and pivot y 0.5, the size delta is -60 and the anchored position is
  // 20 + (-60 * 0.5) = -10.
  rect.SetAnchoredPosition(min + engine::Scale(size, rect.Pivot()));
}

// The inverse of SetOffsets for the lower left edges: position -10, size -60 and pivot 0.5 give
// -10 + 30 = 20 again.
engine::Vec2 OffsetMin(const engine::RectTransform& rect) {
  return rect.AnchoredPosition() - engine::Scale(rect.SizeDelta(), rect.Pivot());
}

engine::Vec2 OffsetMax(const engine::RectTransform& rect) {
  return rect.AnchoredPosition() + engine::Scale(rect.SizeDelta(), engine::Vec2{1, 1} - rect.Pivot());
}

std::string Localized(std::string_view id) {
  return Table::TextTable::Localize(id);
}

}  // namespace

void UiManag::OnAwakeSingleton() {
  SingletonBehaviour::OnAwakeSingleton();
  // The scene's start-up hides the loading overlay through this once its steps have run.
  Scene::SetProgressHider([] {
    // The hider may be called when no manager lives, hence the check. A false useBlank selects the
    // system overlay and leaves the blank one as it is.
    if (IsValidInstance()) Instance()->ShowProgress(false, false);
  });
}

void UiManag::OnDestroySingleton() {
  SingletonBehaviour::OnDestroySingleton();
}

void UiManag::OnInitialize() {
  engine::Engine& engine = GetEngine();
  // References already set on the component win; only empty ones are looked up.
  if (!m_camera) m_camera = engine::Camera::Main(engine);
  if (!m_canvas) m_canvas = GetObject().Get<engine::Canvas>();
  Stretch(m_hudLayer.Get());
  Stretch(m_popupLayer.Get());
  Stretch(m_popupStorage.Get());
  if (m_popupStorage) m_popupStorage->SetActive(false);
  if (!m_fadeController) m_fadeController = GetObject().GetInChildren<FadeImage>(true);
  if (m_fadeController) m_fadeController->GetObject().SetActive(false);
  if (m_blankProgressBar) m_blankProgressBar->SetActive(false);
  if (m_systemProgressBar) m_systemProgressBar->SetActive(false);

  float aspect = AspectRatio();
  Log::Trace("Camera aspect ratio: " + engine::Format("{0}", aspect));
  // From the last entry back, the first that is at least as wide as the screen.
  const auto wide = std::find_if(m_ratioConfigs.rbegin(), m_ratioConfigs.rend(),
                                 [aspect](const RatioConfig& config) { return config.m_ratio >= aspect; });
  // The entries should run from wide to narrow for the closest match: with 0.75, 0.56 and 0.46, an
  // aspect of 0.5 skips 0.46 and takes 0.56. An aspect of 0.8 matches none; ApplyRatio is then not
  // run and CurrentRatioConfig answers null.
  m_hasRatio = wide != m_ratioConfigs.rend();
  if (m_hasRatio) m_currentRatio = *wide;
  if (m_hasRatio) ApplyRatio(m_currentRatio);
}

void UiManag::ApplyRatio(const RatioConfig& config) {
  Log::Info("Update UI Scaler - " + config.m_comment);
  if (m_canvas) m_canvas->Scaler().match = config.m_canvasScalerMatch;
  if (m_usingSafeCanvas) FitSafeArea();
  // These offsets are measured from the root's anchors, which FitSafeArea moves. A bottom offset
  // of 20 and a top offset of -40 take 60 units off the root's height.
  if (engine::Object* root = m_rootLayer.Get(); root && root->Rect())
    SetOffsets(*root->Rect(), {0, config.m_bottomOffset}, {0, config.m_topOffset});
  if (config.m_availableTopBanner) {
    if (engine::Object* hud = m_hudLayer.Get(); hud && hud->Rect()) {
      engine::RectTransform& rect = *hud->Rect();
      // Only the top edge moves, to m_bannerSize units below its anchor; the left, right and
      // bottom edges keep their offsets.
      SetOffsets(rect, OffsetMin(rect), {OffsetMax(rect).x, -m_bannerSize});
    }
  }
}

void UiManag::FitSafeArea() {
  engine::Object* root = m_rootLayer.Get();
  auto* ui = GetEngine().GetSystem<engine::UiSystem>();
  if (!root || !root->Rect() || !ui) return;
  platform::RectF area = GetEngine().GetViewport().Area();
  platform::RectF safe = ui->SafeAreaPixels();
  // An empty area would make the anchor divisions below divide by zero.
  if (area.w <= 0 || area.h <= 0) return;
  // Only what is drawn counts: a banner's strip or a side bar is no safer than a notch.
  float left = std::max(safe.x, area.x), top = std::max(safe.y, area.y);
  float right = std::min(safe.x + safe.w, area.x + area.w), bottom = std::min(safe.y + safe.h, area.y + area.h);
  // Width and height stop at zero when the safe and drawn areas do not overlap.
  safe = {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
  // The window's pixels run down; anchors run up from the lower left of the drawn area.
  float x = safe.x - area.x, y = area.y + area.h - safe.y - safe.h;
  // For a drawn area of 1000 by 2000 at the origin and a safe area from y 100 to 1950, y becomes
  // 2000 - 100 - 1850 = 50. The vertical anchors are then 0.025 and 0.95, leaving 50 pixels at the
  // bottom and 100 at the top.
  root->Rect()->SetAnchors({x / area.w, y / area.h}, {(x + safe.w) / area.w, (y + safe.h) / area.h});
  Log::Trace(engine::Format("Safe Area: (x:{0}, y:{1}, width:{2}, height:{3})", x, y, safe.w, safe.h));
}

float UiManag::AspectRatio() const {
  platform::RectF area = GetEngine().GetViewport().Area();
  return area.h > 0 ? area.w / area.h : 0.0f;
}

float UiManag::ReferenceAspectRatio() const {
  if (!m_canvas) return AspectRatio();
  engine::Vec2 reference = m_canvas->Scaler().referenceResolution;
  return reference.y > 0 ? reference.x / reference.y : AspectRatio();
}

engine::Camera* UiManag::Camera() {
  return IsValidInstance() ? Instance()->m_camera.Get() : nullptr;
}

// Only HUD layers enter the store here, so opening a popup by name builds a new object unless a
// live one was put there by Register.
UILayer* UiManag::Obtain(std::string_view name) {
  if (auto stored = m_storedLayerList.find(name); stored != m_storedLayerList.end()) {
    if (UILayer* layer = stored->second.Get()) return layer;
    m_storedLayerList.erase(stored);  // it ended with its scene
  }
  std::string path = m_uiPath + "/" + std::string(name);
  const engine::Template* recipe = TemplateLibrary::Find(path);
  if (!recipe) {
    Log::Error("Could not find UI prefab - name: " + path);
    return nullptr;
  }
  std::string layerName(name);
  // A second popup of a name already on the stack gets a suffix, such as "_137". IsOpen compares
  // whole names, so the suffixed copy does not count as the plain name.
  if (IsOpen(name)) layerName += "_" + engine::Format("{0:00}", GetEngine().GetRandom().Range(100, 200));
  engine::Object* under = m_popupLayer ? m_popupLayer.Get() : &GetObject();
  engine::Object& object = GetEngine().Instantiate(*recipe, under);
  object.SetName(layerName);
  auto* layer = object.Get<UILayer>();
  if (!layer) {
    // The object exists by now, so a template without a UILayer on its root has to be removed
    // again.
    object.Destroy();
    return nullptr;
  }
  if (layer->m_layerType == UILayer::Type::Hud) m_storedLayerList[layerName] = layer;
  return layer;
}

UILayer* UiManag::Open(std::string_view name, ArgumentList arguments) {
  UILayer* layer = Obtain(name);
  if (!layer) {
    Log::Error("This is not a valid ui asset(" + std::string(name) + ")");
    return nullptr;
  }
  // Place must come before the layer's Open: it resets the scale to 1, while the open animation
  // may start by setting the content's vertical scale to 0. In the other order the reset would
  // undo that start.
  Place(*layer);
  layer->GetObject().SetActive(true);
  layer->Open(std::move(arguments));
  return layer;
}

UILayer* UiManag::Open(std::string_view name, ArgumentList arguments, std::function<void()> onClosed) {
  UILayer* layer = Open(name, std::move(arguments));
  if (layer)
    layer->OnClosedCallback = std::move(onClosed);
  else if (onClosed)
    onClosed();
  return layer;
}

void UiManag::Place(UILayer& layer) {
  engine::Object& object = layer.GetObject();
  bool hud = layer.m_layerType == UILayer::Type::Hud;
  if (hud) {
    m_curHudLayer = &layer;
  } else {
    // A layer that is already stacked moves to the top instead of being listed twice.
    std::erase_if(m_popupLayerStack, [&](const engine::Ref<UILayer>& entry) { return entry.Get() == &layer; });
    m_popupLayerStack.emplace_back(&layer);
  }
  engine::Object* parent = hud ? m_hudLayer.Get() : m_popupLayer.Get();
  object.SetParent(parent ? parent : &GetObject());
  object.SetAsLastSibling();
  if (object.Rect()) object.Rect()->Fill();
  object.GetTransform().SetLocalScale(1);
}

UILayer* UiManag::Find(std::string_view name) const {
  auto stored = m_storedLayerList.find(name);
  return stored == m_storedLayerList.end() ? nullptr : stored->second.Get();
}

bool UiManag::IsOpen(std::string_view name) const {
  // A popup that is still closing counts as open, since it leaves the stack only in Release.
  return std::any_of(m_popupLayerStack.begin(), m_popupLayerStack.end(),
                     [&](const engine::Ref<UILayer>& entry) { return entry && entry->Name() == name; });
}

std::vector<UILayer*> UiManag::PopupStack() const {
  // The result is a fresh list without dead entries, so a caller may close a layer from it while
  // the real stack changes. The dead entries themselves stay until Release sweeps them out.
  std::vector<UILayer*> stack;
  for (const auto& entry : m_popupLayerStack)
    if (UILayer* layer = entry.Get()) stack.push_back(layer);
  return stack;
}

bool UiManag::IsModalOpen() const {
  std::vector<UILayer*> stack = PopupStack();
  if (stack.empty()) return false;
  // A single Tip gives false; two Tips, or a Tip together with a Popup, give true.
  return !(stack.size() == 1 && stack.front()->m_layerType == UILayer::Type::Tip);
}

bool UiManag::IsPointerOverUIObject() const {
  const engine::Input& input = GetEngine().GetInput();
  // The UI system's own hit test decides when there is one; the input's answer is only the
  // fallback.
  if (auto* ui = GetEngine().GetSystem<engine::UiSystem>()) return ui->Raycast(input.PointerPosition()) != nullptr;
  return input.IsPointerOverUi();
}

std::vector<engine::Graphic*> UiManag::GetRaycasts(engine::Vec2 screen) const {
  std::vector<engine::Graphic*> hits;
  auto* ui = GetEngine().GetSystem<engine::UiSystem>();
  if (!ui) return hits;
  for (engine::Graphic* graphic : GetEngine().FindComponents<engine::Graphic>())
    if (graphic->RaycastTarget() && graphic->Hits(ui->ReferenceToLocal(graphic->GetObject(), screen)))
      hits.push_back(graphic);
  std::reverse(hits.begin(), hits.end());  // drawn last is on top
  return hits;
}

void UiManag::Register(UILayer& layer) {
  // A name counts as taken only while its layer lives; a dead reference is overwritten. When the
  // name is taken, the new layer is neither stored nor hidden.
  if (m_storedLayerList.count(layer.Name()) && m_storedLayerList[layer.Name()]) {
    Log::Warning("Aready registered UI Layer - " + layer.Name());
    return;
  }
  m_storedLayerList[layer.Name()] = &layer;
  layer.GetObject().SetActive(false);
}

void UiManag::TakeBack(UILayer& layer) {
  // Called from UILayer::OnClose, which can also run when no manager lives, so the instance is
  // tested before it is used.
  if (IsValidInstance()) {
    Instance()->Release(layer);
    return;
  }
  if (layer.m_layerType == UILayer::Type::Hud)
    layer.GetObject().SetActive(false);
  else
    layer.GetObject().Destroy();
}

void UiManag::Release(UILayer& layer) {
  engine::Object& object = layer.GetObject();
  if (layer.m_layerType != UILayer::Type::Hud) {
    // Entries whose layer has already ended are swept out along with this one.
    std::erase_if(m_popupLayerStack,
                  [&](const engine::Ref<UILayer>& entry) { return !entry || entry.Get() == &layer; });
    object.Destroy();
    return;
  }
  // The stored list is left alone, so a HUD entered there is found by the next Open of its name,
  // and Place moves it back out of storage.
  object.SetActive(false);
  if (m_popupStorage) object.SetParent(m_popupStorage.Get());
}

void UiManag::ShowProgress(bool visible, bool useBlank) {
  if (useBlank && m_blankProgressBar)
    m_blankProgressBar->SetActive(visible);
  else if (m_systemProgressBar)
    m_systemProgressBar->SetActive(visible);
}

void UiManag::OnUpdate() {
  if (GetEngine().GetInput().BackPressed()) OnBackKey();
}

void UiManag::OnBackKey() {
  std::vector<UILayer*> stack = PopupStack();
  // A tip is a passing notice that takes no input: the back key goes to what lies beneath it.
  std::erase_if(stack, [](const UILayer* layer) { return layer->m_layerType == UILayer::Type::Tip; });
  Log::Trace("Input escape: " + std::to_string(stack.size()));
  // While a popup is stacked the key stops here, even if the top one is locked, so neither the HUD
  // nor the quit dialog reacts beneath it.
  if (!stack.empty()) {
    UILayer* top = stack.back();
    if (top->m_closeByBackkey)
      top->Close();
    else
      Log::Trace("lockedlayer - " + top->Name());
    return;
  }
  if (UILayer* hud = m_curHudLayer.Get()) {
    Log::Trace("Backey process - hud: " + hud->Name());
    // A HUD that answers true has used the key itself; otherwise the quit dialog is considered.
    if (hud->Back()) return;
  }
  engine::Object* quitPanel = GetEngine().Find("QuitPanel");
  // Without an object named "QuitPanel" the key has no further effect, and an active first child
  // under that object also keeps "Quit" from opening.
  if (!quitPanel) return;
  if (quitPanel->ChildCount() > 0 && quitPanel->Child(0).ActiveInHierarchy()) return;
  Open("Quit");
}

// ---- fades ----

bool UiManag::BeginFade() {
  if (!m_fadeController) return false;
  m_fadeController->GetObject().SetActive(true);
  // Each fade counted here is matched by one EndFade at the end of its routine. An unmatched start
  // would keep the count above zero and the overlay active.
  ++m_runningFades;
  return true;
}

void UiManag::EndFade(const Action& action, bool hide) {
  m_runningFades = std::max(0, m_runningFades - 1);
  bool last = m_runningFades == 0;
  // Cleared before the action runs, so that this reset cannot disturb a fade the action begins. If
  // the action calls FadeOut, the count goes from 0 back to 1 and the overlay stays active.
  if (hide && last && m_fadeController) m_fadeController->SetAlpha(0);
  if (action) action();
  // The action may have begun another fade; only the last one to end hides the overlay.
  if (hide && m_runningFades == 0 && last && m_fadeController) m_fadeController->GetObject().SetActive(false);
}

void UiManag::FadeIn(float duration, Action action) {
  if (!BeginFade()) {
    if (action) action();
    return;
  }
  // Starts from whatever alpha the overlay has, which is opaque after a finished FadeOut.
  m_fadeController->CrossFadeAlpha(0, duration);
  StartRoutine(FadeInRoutine(duration, std::move(action)));
}

void UiManag::FadeOut(float duration, Action action) {
  if (!BeginFade()) {
    if (action) action();
    return;
  }
  m_fadeController->CrossFadeAlpha(1, duration);
  StartRoutine(FadeOutRoutine(duration, std::move(action)));
}

void UiManag::FadeCall(Action action, float duration) {
  if (!BeginFade()) {
    if (action) action();
    return;
  }
  // Unlike FadeIn and FadeOut, this begins from a clear overlay, whatever an earlier fade left
  // behind.
  m_fadeController->SetAlpha(0);
  m_fadeController->CrossFadeAlpha(1, duration);
  StartRoutine(FadeCallRoutine(std::move(action), duration));
}

// The action is taken by value because the routine lives on after FadeIn has returned; a reference
// to the caller's action could dangle by the time the wait ends.
engine::Routine UiManag::FadeInRoutine(float duration, Action action) {
  co_await engine::Seconds(duration + kFadeSettle);
  EndFade(action, true);
}

engine::Routine UiManag::FadeOutRoutine(float duration, Action action) {
  co_await engine::Seconds(duration + kFadeSettle);
  // Passing false for hide leaves the overlay active and opaque, until a later fade clears it.
  EndFade(action, false);
}

// With a duration of 0.5 the action runs at 0.55 game seconds, the overlay starts to clear at 0.6,
// and EndFade follows at 1.15. The fade stays counted throughout, so another one ending meanwhile
// does not hide the overlay.
engine::Routine UiManag::FadeCallRoutine(Action action, float duration) {
  co_await engine::Seconds(duration + kFadeSettle);
  if (action) action();
  co_await engine::Seconds(kFadeSettle);
  if (m_fadeController) m_fadeController->CrossFadeAlpha(0, duration);
  co_await engine::Seconds(duration + kFadeSettle);
  EndFade({}, true);
}

// ---- message boxes ----

UIMessage* UiManag::OpenMessage(ArgumentList arguments) {
  if (!IsValidInstance()) {
    Instance();  // writes the warning
    return nullptr;
  }
  return Instance()->Open<UIMessage>("Message", std::move(arguments));
}

UIMessage* UiManag::MessageBox(std::string_view caption, std::string_view message) {
  // Arguments go by position: caption, message, left callback, left text, then the right callback
  // and text for two buttons. The null keeps the button text in fourth place when there is no
  // callback.
  return OpenMessage(MakeArguments(Localized(caption), Localized(message), nullptr, Localized("ok")));
}

UIMessage* UiManag::MessageIndirect(std::string_view caption, std::string_view message) {
  return OpenMessage(MakeArguments(Localized(caption), std::string(message), nullptr, Localized("ok")));
}

UIMessage* UiManag::MessageBox(std::string_view caption, std::string_view message, Action callback,
                               std::string_view buttonText) {
  return OpenMessage(MakeArguments(Localized(caption), Localized(message), std::move(callback), Localized(buttonText)));
}

UIMessage* UiManag::MessageBoxIndirect(std::string_view caption, std::string_view message, Action callback,
                                       std::string_view buttonText) {
  // The views are copied into strings because the layer keeps its argument list after this call,
  // when the caller's texts may be gone.
  return OpenMessage(
      MakeArguments(std::string(caption), std::string(message), std::move(callback), std::string(buttonText)));
}

UIMessage* UiManag::MessageBox(std::string_view caption, std::string_view message, Action leftCallback,
                               std::string_view leftText, Action rightCallback, std::string_view rightText) {
  // Six arguments instead of four: the right button's callback and text follow the left button's,
  // an order the indirect form below shares.
  return OpenMessage(MakeArguments(Localized(caption), Localized(message), std::move(leftCallback), Localized(leftText),
                                   std::move(rightCallback), Localized(rightText)));
}

UIMessage* UiManag::MessageBoxIndirect(std::string_view caption, std::string_view message, Action leftCallback,
                                       std::string_view leftText, Action rightCallback, std::string_view rightText) {
  return OpenMessage(MakeArguments(std::string(caption), std::string(message), std::move(leftCallback),
                                   std::string(leftText), std::move(rightCallback), std::string(rightText)));
}

}  // namespace QIB::UI
