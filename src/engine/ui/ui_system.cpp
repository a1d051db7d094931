/*
 * Lays out the canvases, routes the pointer and draws the interface, working from one flat list of
 * nodes. Build walks both scenes and fills m_nodes in drawing order, each Layer covering an
 * unbroken run of it; Hit reads the runs backwards, so what is drawn last is hit first. OnInput
 * rebuilds the list and turns input into pointer events through m_press, which lasts from one
 * frame to the next. OnBeforeDraw rebuilds it again, so that drawing shows what the input changed.
 * Nodes hold raw pointers to objects, which is why OnSceneUnloading empties the list.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/quad.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/renderer.h"

namespace engine {

// One control or graphic to draw or hit, with what it inherits from its ancestors already worked
// out. An object that carries both a Selectable and a Graphic gets an entry for each. The clip is
// in output pixels.
struct UiSystem::Node {
  Object* object;
  Graphic* graphic;  // null for a control's own entry
  Selectable* control;
  // Leaves out the dip, so the area that takes the pointer does not shrink under the finger when a
  // control is drawn smaller.
  Affine toPixel;  // for the pointer
  Affine paint;    // for drawing: with the dip of a pressed control above
  Color tint;
  platform::RectF clip;
  float alpha;
  bool blocks;
};

// One laid-out canvas and its run of m_nodes, from first up to but not including first + count.
struct UiSystem::Layer {
  Canvas* canvas;
  Affine base;  // from world space to output pixels
  platform::RectF clip;
  size_t first = 0;
  size_t count = 0;
  bool world = false;
  int order = 0;
};

// The press in progress, kept between frames. The targets are Refs because a component may go away
// between the press and its release.
struct UiSystem::Press {
  bool active = false;
  bool dragging = false;
  bool clickEligible = false;
  Vec2 pressPosition;
  Vec2 last;
  Ref<Component> pressTarget;
  Ref<Component> clickTarget;
  Ref<Component> dragTarget;
};

namespace {

bool Empty(const platform::RectF& r) {
  return r.w <= 0 || r.h <= 0;
}

platform::RectF Intersect(const platform::RectF& a, const platform::RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30
  // give x0 = 20, x1 = 10 and a width of 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const platform::RectF& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// The pixel bounds of a local rectangle's four corners.
platform::RectF Bounds(const Affine& toPixel, const Rect& local) {
  Vec2 corners[4] = {toPixel.Apply(local.Min()), toPixel.Apply({local.x + local.w, local.y}),
                     toPixel.Apply(local.Max()), toPixel.Apply({local.x, local.y + local.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Invertible(const Affine& m) {
  // The determinant is zero when an object is scaled to nothing along an axis. Hit and
  // ReferenceToLocal ask this before they invert.
  return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f;
}

platform::RectI Pixels(const platform::RectF& r) {
  // Rounds outwards so that no partly covered pixel is cut: x = 10.4 with w = 5.2 becomes 10 to
  // 16, a width of 6.
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The nearest enabled component at or above an object that takes any of the events in mask.
Component* FindHandler(Object* from, unsigned mask) {
  for (Object* object = from; object; object = object->Parent()) {
    for (auto& component : object->Components()) {
      if (!component->Enabled()) continue;
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      // Anything that does not take the event is passed over, so a press on a label reaches the
      // button above it. Whether a control is interactable is not asked here; that is left to its
      // own hook.
      if (handler && (handler->PointerEventsTaken() & mask)) return component.get();
    }
  }
  return nullptr;
}

bool IsAbove(const Object& ancestor, const Object* object) {
  // An object counts as above itself.
  for (; object; object = object->Parent())
    if (object == &ancestor) return true;
  return false;
}

}  // namespace

UiSystem::UiSystem(Engine& engine, std::unique_ptr<TextSetter> text)
    : m_engine(engine), m_text(std::move(text)), m_press(std::make_unique<Press>()) {}

UiSystem::~UiSystem() = default;

// --- Layout -------------------------------------------------------------------------------------------------

void UiSystem::CollectCanvases(Object& object, std::vector<Canvas*>& out) const {
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  if (auto* canvas = object.Get<Canvas>(); canvas && canvas->Enabled()) {
    out.push_back(canvas);
    return;  // a canvas beneath is part of this one
  }
  for (auto& child : object.Children())
    CollectCanvases(*child, out);
}

void UiSystem::Build() {
  m_nodes.clear();
  m_layers.clear();
  std::vector<Canvas*> canvases;
  // The persistent scene comes second and the sort below is stable, so its canvas lies over one of
  // the active scene with the same kind and sorting order.
  for (Scene* scene : {&m_engine.ActiveScene(), &m_engine.PersistentScene()})
    for (auto& root : scene->Roots())
      CollectCanvases(*root, canvases);
  for (Canvas* canvas : canvases) {
    Layer layer{canvas, {}, {}, m_nodes.size(), 0, canvas->Mode() == CanvasMode::World, canvas->SortingOrder()};
    // A canvas that cannot be laid out gets neither nodes nor a layer, so it is not drawn or hit.
    if (!LayOut(*canvas, layer)) continue;
    Walk(canvas->GetObject(), layer, {layer.clip, 1, true, Affine{}, Color::White()});
    // The sort moves only the layers; the nodes stay where they are, so first and count remain
    // right.
    layer.count = m_nodes.size() - layer.first;
    m_layers.push_back(layer);
  }
  // World canvases lie beneath every screen canvas; among each kind the higher sorting order is on top.
  std::stable_sort(m_layers.begin(), m_layers.end(), [](const Layer& a, const Layer& b) {
    if (a.world != b.world) return a.world;
    return a.order < b.order;
  });
}

// Works out the map from world space to pixels and the canvas's size. It must run before Walk,
// which places the children against the root's rect and multiplies by layer.base.
bool UiSystem::LayOut(Canvas& canvas, Layer& layer) {
  Object& root = canvas.GetObject();
  RectTransform& rect = root.Rect() ? *root.Rect() : root.MakeRect();
  const Viewport& viewport = m_engine.GetViewport();
  if (layer.world) {
    layer.clip = viewport.Area();
    Camera* camera = Camera::Main(m_engine);
    // Without a main camera, world space has no place on the screen.
    if (!camera) return false;
    layer.base = WorldToPixel(*camera, viewport);
    Affine rootToPixel = layer.base * root.GetTransform().WorldMatrix();
    canvas.SetLayout(PixelScale(rootToPixel).y, rect.LocalRect());
    return true;
  }
  platform::RectF area = canvas.PixelArea(viewport);
  layer.clip = area;
  CanvasScaler::Fit fit = canvas.Scaler().FitTo({area.w, area.h});
  rect.SetRootSize(fit.size);
  // Canvas units run from the area's lower left, y up; the root's pivot sits at pivot * size.
  Affine canvasToPixel{fit.scale, 0, 0, -fit.scale, area.x, area.y + area.h};
  Vec2 pivotAt = Scale(rect.Pivot(), fit.size);
  Affine pivot{1, 0, 0, 1, pivotAt.x, pivotAt.y};
  // The inverse cancels the root's own placement, which Walk multiplies in again for each object.
  // With a 1000 x 500 canvas, pivot 0.5, scale 2 and an area at the origin, the root's point (0,
  // 0) moves to (500, 250) and then to pixel (1000, 500), the centre.
  layer.base = canvasToPixel * pivot * root.GetTransform().WorldMatrix().Inverse();
  platform::RectF safe = Intersect(SafeAreaPixels(), area);
  // Pixels count y downwards and canvas units upwards, so the safe rect's y is the gap beneath it:
  // in an area 2000 high at scale 2, a safe area from 100 to 1900 leaves 100 pixels, or 50 units.
  canvas.SetLayout(fit.scale, {(safe.x - area.x) / fit.scale, (area.y + area.h - safe.y - safe.h) / fit.scale,
                               safe.w / fit.scale, safe.h / fit.scale});
  return true;
}

// Adds an object's nodes and then its children's, so children are drawn over their parent.
// inherited is passed by value: what an object changes reaches its descendants but not its
// siblings.
void UiSystem::Walk(Object& object, Layer& layer, Inherited inherited) {
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  RectTransform* rect = object.Rect();
  if (rect && &object != &layer.canvas->GetObject()) rect->Apply();  // top-down, so parents are placed first
  Affine toPixel = layer.base * object.GetTransform().WorldMatrix();
  // A first pass gathers alpha, blocking, tint and dip from the components, so that the nodes made
  // in the second pass have them whatever order the components are in.
  for (auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
      inherited.alpha *= group->Alpha();
      // Once a group lets the pointer through, no group beneath it can block again.
      inherited.blocks = inherited.blocks && group->BlocksRaycasts();
    }
    if (auto* control = dynamic_cast<Selectable*>(component.get())) {
      control->UpdateVisual();
      inherited.tint = inherited.tint * control->StateTint();
      if (float s = control->DrawnScale(); s != 1)  // drawn smaller about its pivot, with all that is on it
        inherited.dip = inherited.dip * toPixel * Affine{s, 0, 0, s, 0, 0} * toPixel.Inverse();
    }
  }
  // The dip maps pixels to pixels, so it goes on the left. It takes a pixel back to the control's
  // space, scales it and returns it: at 0.9, a point 10 units from the pivot is drawn 9 from it
  // and the pivot stays put.
  Affine paint = inherited.dip * toPixel;
  for (auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    // With a null graphic, this entry is skipped by Hit and Paint; it serves Controls and the
    // visual updates.
    if (auto* control = dynamic_cast<Selectable*>(component.get()))
      m_nodes.push_back({&object, nullptr, control, toPixel, paint, inherited.tint, inherited.clip, inherited.alpha,
                         inherited.blocks});
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      // Such a graphic is stretched over the window and escapes the clip of its canvas and masks.
      // Its toPixel is unchanged, so hits are still tested against its own rect.
      if (graphic->CoversWindow() && !layer.world)
        m_nodes.push_back({&object, graphic, nullptr, toPixel, OverWindow(graphic->LocalRect()), inherited.tint,
                           WindowPixels(), inherited.alpha, inherited.blocks});
      else
        m_nodes.push_back({&object, graphic, nullptr, toPixel, paint, inherited.tint, inherited.clip, inherited.alpha,
                           inherited.blocks});
    }
  }
  // Done after the object's own nodes are added, so a mask clips its descendants and not itself.
  // The clip is the upright box around the rect, so a turned mask clips to its bounds.
  if (auto* mask = object.Get<RectMask>(); mask && mask->Enabled() && rect)
    inherited.clip = Intersect(inherited.clip, Bounds(toPixel, rect->LocalRect()));
  for (auto& child : object.Children())
    Walk(*child, layer, inherited);
}

void UiSystem::Refresh() {
  Build();
  for (const Node& node : m_nodes)
    if (node.control) node.control->UpdateVisual();
}

platform::RectF UiSystem::WindowPixels() const {
  platform::SizeI output = m_engine.GetViewport().Output();
  return {0, 0, static_cast<float>(output.w), static_cast<float>(output.h)};
}

Affine UiSystem::OverWindow(Rect local) const {
  platform::RectF window = WindowPixels();
  // The floor of 1e-3 keeps an empty rect from dividing by zero. A rect from -50 to 50 both ways
  // in a 1000 x 500 window gives sx = 10 and sy = 5, and its corner (-50, -50) lands on pixel (0,
  // 500), the lower left.
  float sx = window.w / std::max(local.w, 1e-3f), sy = window.h / std::max(local.h, 1e-3f);
  // Its rect's lower left to the window's lower left, y turned down.
  return {sx, 0, 0, -sy, -local.x * sx, window.h + local.y * sy};
}

platform::RectF UiSystem::SafeAreaPixels() const {
  return m_safeArea ? *m_safeArea : WindowPixels();
}

Affine UiSystem::ToPixel(const Object& object) const {
  Canvas* top = nullptr;
  // The search goes on to the root and keeps the last canvas found, as a canvas beneath another is
  // laid out as part of the outer one and has no layer.
  for (const Object* at = &object; at; at = at->Parent())
    if (auto* canvas = at->Get<Canvas>(); canvas && canvas->Enabled()) top = canvas;
  for (const Layer& layer : m_layers)
    if (layer.canvas == top) return layer.base * object.GetTransform().WorldMatrix();
  // Not laid out yet: a screen canvas of the reference screen.
  const Viewport& viewport = m_engine.GetViewport();
  float s = viewport.PixelsPerUnit();
  platform::RectF area = viewport.Area();
  return Affine{s, 0, 0, -s, area.x, area.y + area.h} * object.GetTransform().WorldMatrix();
}

platform::RectF UiSystem::PixelRect(const Object& object) const {
  RectTransform* rect = object.Rect();
  return rect ? Bounds(ToPixel(object), rect->LocalRect()) : platform::RectF{};
}

Vec2 UiSystem::ToPixelPoint(Vec2 reference) const {
  return m_engine.GetViewport().ReferenceToPixel(reference);
}

Vec2 UiSystem::ReferenceToLocal(const Object& object, Vec2 reference) const {
  Affine toPixel = ToPixel(object);
  // An object scaled to nothing has no inverse; the answer is then (0, 0).
  if (!Invertible(toPixel)) return {};
  return toPixel.Inverse().Apply(ToPixelPoint(reference));
}

// --- Raycasts and the pointer ---------------------------------------------------------------------------------

const UiSystem::Node* UiSystem::Hit(Vec2 pixel) const {
  for (const auto& layer : std::views::reverse(m_layers)) {
    // Counts down from the last node to first inclusive; testing before the decrement keeps the
    // unsigned index from wrapping when first is 0.
    for (size_t i = layer.first + layer.count; i-- > layer.first;) {
      const Node& node = m_nodes[i];
      // Graphics that are no raycast target, or lie under a group that does not block, let the
      // pointer fall through to what is beneath.
      if (!node.graphic || !node.blocks || !node.graphic->RaycastTarget()) continue;
      if (!Contains(node.clip, pixel) || !Invertible(node.toPixel)) continue;
      if (node.graphic->Hits(node.toPixel.Inverse().Apply(pixel))) return &node;
    }
  }
  return nullptr;
}

Graphic* UiSystem::Raycast(Vec2 reference) {
  Refresh();
  const Node* hit = Hit(ToPixelPoint(reference));
  return hit ? hit->graphic : nullptr;
}

PointerEvent UiSystem::Event(Vec2 at) {
  PointerEvent event;
  event.position = at;
  event.pressPosition = m_press->pressPosition;
  event.delta = at - m_press->last;
  event.ui = this;
  return event;
}

namespace {
void Send(Engine& engine, const Ref<Component>& target, void (PointerHandler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  // A target that has gone gives null here, and the cast of null is null, so the event is dropped.
  Component* component = target.Get();
  auto* handler = dynamic_cast<PointerHandler*>(component);
  if (handler) engine.Guard("pointer event", [&] { (handler->*hook)(event); });
}
}  // namespace

void UiSystem::OnInput(Engine&) {
  // The pointer must be tested against the present layout, and the visuals are updated again
  // afterwards so that a press shows at once.
  Refresh();
  HandlePointer();
  for (const Node& node : m_nodes)
    if (node.control) node.control->UpdateVisual();
}

void UiSystem::HandlePointer() {
  Input& input = m_engine.MutableInput();
  Vec2 at = input.PointerPosition();
  const Node* hit = Hit(ToPixelPoint(at));
  input.SetOverUi(hit != nullptr);
  Press& press = *m_press;
  if (input.PointerDown()) {
    // A new press while one is active closes the old one without a click, so its target still gets
    // its OnPointerUp.
    if (press.active) EndPress(nullptr, at, false);
    BeginPress(hit, at);
    input.SetPressTakenByUi(hit != nullptr);
  } else if (press.active) {
    // The movement is handled before the release, so a quick swipe that ends in this same frame
    // counts as a drag and not as a tap.
    MovePress(at);
    if (input.PointerUp())
      EndPress(hit, at, true);
    else if (!input.PointerHeld())
      EndPress(nullptr, at, false);  // dropped: a press of a scene that is gone, or an application pause
  }
  if (input.Wheel() != 0 && hit) {
    PointerEvent event = Event(at);
    event.wheel = input.Wheel();
    Send(m_engine, FindHandler(hit->object, kPointerWheel), &PointerHandler::OnWheel, event);
  }
}

void UiSystem::BeginPress(const Node* hit, Vec2 at) {
  Press& press = *m_press;
  press = Press{};
  press.active = true;
  press.clickEligible = true;
  press.pressPosition = press.last = at;
  // A press on nothing stays active with no targets, so sliding from empty space onto a button and
  // letting go there does not click it.
  if (!hit) return;
  // The three targets are sought apart and may differ: in a scrolling list a row's button can take
  // the press and the click while the list takes the drag.
  press.pressTarget = FindHandler(hit->object, kPointerPress);
  press.clickTarget = FindHandler(hit->object, kPointerClick);
  press.dragTarget = FindHandler(hit->object, kPointerDrag);
  Send(m_engine, press.pressTarget, &PointerHandler::OnPointerDown, Event(at));
}

void UiSystem::MovePress(Vec2 at) {
  Press& press = *m_press;
  if (at == press.last) return;
  if (!press.dragging && press.dragTarget && Distance(at, press.pressPosition) >= kDragThreshold) {
    // A drag ends the press as a tap: a row's button does not click when its list is scrolled.
    press.dragging = true;
    press.clickEligible = false;
    // When one component takes both, as a slider does, it keeps the press until EndPress.
    // Otherwise the press target is released now and reset, so that it does not get a second
    // OnPointerUp.
    if (press.pressTarget.Get() != press.dragTarget.Get()) {
      Send(m_engine, press.pressTarget, &PointerHandler::OnPointerUp, Event(at));
      press.pressTarget.Reset();
    }
    PointerEvent begin = Event(at);
    // The first delta covers the whole way from the press. Pressed at x = 100, last seen at 105
    // and now at 112, OnBeginDrag gets 12 if that crosses the threshold, and the OnDrag that
    // follows gets 7.
    begin.delta = at - press.pressPosition;
    Send(m_engine, press.dragTarget, &PointerHandler::OnBeginDrag, begin);
  }
  if (press.dragging) Send(m_engine, press.dragTarget, &PointerHandler::OnDrag, Event(at));
  // Set last, since Event measures delta from it.
  press.last = at;
}

void UiSystem::EndPress(const Node* hit, Vec2 at, bool released) {
  Press& press = *m_press;
  PointerEvent event = Event(at);
  if (press.dragging) Send(m_engine, press.dragTarget, &PointerHandler::OnEndDrag, event);
  Send(m_engine, press.pressTarget, &PointerHandler::OnPointerUp, event);
  // Handlers are compared, not objects, so a press on a button's label and a release on its icon
  // still click. Any drag has already cleared clickEligible.
  bool click = released && press.clickEligible && hit && press.clickTarget &&
               FindHandler(hit->object, kPointerClick) == press.clickTarget.Get();
  // The target is copied and the press cleared before the click is sent, so a click handler that
  // unloads the scene or opens a panel runs with no press active.
  Ref<Component> clickTarget = press.clickTarget;
  *m_press = Press{};
  if (click) Send(m_engine, clickTarget, &PointerHandler::OnPointerClick, event);
}

void UiSystem::OnSceneUnloading(Engine&) {
  *m_press = Press{};
  m_nodes.clear();
  m_layers.clear();
}

// --- Drawing --------------------------------------------------------------------------------------------------

void UiSystem::OnBeforeDraw(Engine&) {
  Refresh();
}

// Draws one layer's nodes in list order, each guarded so that a graphic that fails does not stop
// the rest, and then sets the clip to restore or removes it.
void UiSystem::Paint(const Layer& layer, platform::Renderer& renderer, std::optional<platform::RectF> restore) {
  SpriteLibrary* sprites = m_engine.GetSystem<SpriteLibrary>();
  std::optional<platform::RectF> current;
  for (size_t i = layer.first; i < layer.first + layer.count; ++i) {
    const Node& node = m_nodes[i];
    if (!node.graphic || node.alpha <= 0 || Empty(node.clip)) continue;
    // The clip is set again only when its whole-pixel rectangle changes; current starts empty, so
    // the first node drawn sets it.
    if (!current || Pixels(*current).x != Pixels(node.clip).x || Pixels(*current).y != Pixels(node.clip).y ||
        Pixels(*current).w != Pixels(node.clip).w || Pixels(*current).h != Pixels(node.clip).h) {
      renderer.SetClip(Pixels(node.clip));
      current = node.clip;
    }
    UiPaint paint{renderer, sprites, *m_text, node.paint, node.alpha, node.tint};
    m_engine.Guard("interface draw", [&] { node.graphic->Paint(paint); });
  }
  renderer.SetClip(restore ? std::optional<platform::RectI>(Pixels(*restore)) : std::nullopt);
}

void UiSystem::OnDraw(Engine&, DrawContext& context) {
  for (const Layer& layer : m_layers)
    if (!layer.world) Paint(layer, context.renderer, std::nullopt);
}

void UiSystem::PaintWorldCanvas(Canvas& canvas, const WorldView& view) {
  // The world's own clip is put back afterwards, as more of the world may be drawn after this
  // canvas.
  for (const Layer& layer : m_layers)
    if (layer.canvas == &canvas) Paint(layer, view.renderer, view.viewport.Area());
}

// --- Queries --------------------------------------------------------------------------------------------------

platform::RectF UiSystem::ToWindowFractions(platform::RectF pixels) const {
  platform::SizeI output = m_engine.GetViewport().Output();
  // At least 1, so an output of no size does not divide by zero. Pixel 480 of a width of 1920
  // gives 0.25.
  float w = static_cast<float>(std::max(output.w, 1)), h = static_cast<float>(std::max(output.h, 1));
  return {pixels.x / w, pixels.y / h, pixels.w / w, pixels.h / h};
}

std::vector<ControlInfo> UiSystem::Controls() {
  Refresh();
  std::vector<ControlInfo> controls;
  const Viewport& viewport = m_engine.GetViewport();
  for (const Node& node : m_nodes) {
    if (!node.control || node.alpha <= 0.01f) continue;
    // Only the part left by masks counts, so the tap point is the centre of what can be seen; a
    // control clipped away entirely is left out.
    platform::RectF shown = Intersect(PixelRect(*node.object), node.clip);
    if (Empty(shown)) continue;
    ControlInfo info;
    info.object = node.object;
    info.name = node.object->Name();
    if (auto* caption = node.object->GetInChildren<engine::Text>()) info.caption = caption->String();
    info.rect = ToWindowFractions(shown);
    Vec2 centre{shown.x + shown.w / 2, shown.y + shown.h / 2};
    info.tapPoint = viewport.PixelToReference(centre);
    info.interactable = node.control->IsInteractable();
    const Node* top = Hit(centre);
    // A hit on the control's object or on anything beneath it, such as its label, counts as
    // reaching it. If nothing takes the pointer at the centre, the control counts as covered too.
    info.covered = !top || !IsAbove(*node.object, top->object);
    info.usable = info.interactable && !info.covered;
    controls.push_back(std::move(info));
  }
  return controls;
}

std::vector<TextInfo> UiSystem::Texts() {
  Refresh();
  std::vector<TextInfo> texts;
  for (const Node& node : m_nodes) {
    auto* text = dynamic_cast<engine::Text*>(node.graphic);
    // node.alpha holds the fade of the groups above and Alpha() the text's own, so each is tested.
    // Entries of controls have a null graphic and drop out at the cast.
    if (!text || text->String().empty() || node.alpha <= 0.01f || text->Alpha() <= 0.01f) continue;
    platform::RectF shown = Intersect(PixelRect(*node.object), node.clip);
    if (Empty(shown)) continue;
    texts.push_back({node.object, node.object->Name(), text->String(), ToWindowFractions(shown)});
  }
  return texts;
}

}  // namespace engine
