#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"
#include "engine/support/math.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_setter.h"
#include "platform/geometry.h"

namespace engine {

class Canvas;
class Graphic;

// A control as a tester sees it.
struct ControlInfo {
  Object* object = nullptr;
  std::string name;
  std::string caption;   // the text of its first text beneath, or empty
  platform::RectF rect;  // on the window, in fractions from its top left: x, y, width, height
  Vec2 tapPoint;         // the reference-screen point that a tap on it uses
  bool interactable = false;
  bool covered = false;  // something on top takes the pointer at its tap point
  bool usable = false;   // interactable and not covered
};

// A shown text as a tester sees it.
struct TextInfo {
  Object* object = nullptr;
  std::string name;
  std::string text;
  platform::RectF rect;  // on the window, in fractions from its top left
};

// The interface: lays out the canvases, hands the pointer to the topmost element under it, and draws the
// screen canvases over the world.
class UiSystem : public System {
 public:
  // With the system's fonts.
  explicit UiSystem(Engine& engine);
  UiSystem(Engine& engine, std::unique_ptr<TextSetter> text);
  ~UiSystem() override;

  // Pointer moves shorter than this (reference units) from the press are not yet a drag.
  static constexpr float kDragThreshold = 12;

  void OnInput(Engine& engine) override;
  void OnBeforeDraw(Engine& engine) override;
  void OnDraw(Engine& engine, DrawContext& context) override;
  void OnSceneUnloading(Engine& engine) override;

  // Lays out every canvas again and notes what is shown, for a query between frames.
  void Refresh();
  // The topmost graphic that takes the pointer at a reference-screen point, or null; lays out first.
  Graphic* Raycast(Vec2 reference);
  // Every shown control (button, toggle, slider) in draw order.
  std::vector<ControlInfo> Controls();
  // Every shown text in draw order.
  std::vector<TextInfo> Texts();

  // From the reference screen to an interface object's own space, in interface units.
  Vec2 ReferenceToLocal(const Object& object, Vec2 reference) const;
  // The map from an interface object's own space to output pixels, y down, at the last layout.
  Affine ToPixel(const Object& object) const;
  // The object's rect on the window, in output pixels (y down): the bounds of its turned corners.
  platform::RectF PixelRect(const Object& object) const;

  // The part of the window clear of notches, in output pixels; the whole window unless set.
  platform::RectF SafeAreaPixels() const;
  void SetSafeArea(std::optional<platform::RectF> pixels) { m_safeArea = pixels; }

  TextSetter& Text() { return *m_text; }
  // Draws a world canvas among the world's sprites.
  void PaintWorldCanvas(Canvas& canvas, const WorldView& view);

 private:
  struct Node;
  struct Layer;
  struct Press;
  // What a node takes from those above it.
  struct Inherited {
    platform::RectF clip;  // output pixels
    float alpha = 1;
    bool blocks = true;
    Affine dip;  // in output pixels
    Color tint;
  };
  void Build();
  void CollectCanvases(Object& object, std::vector<Canvas*>& out) const;
  bool LayOut(Canvas& canvas, Layer& layer);
  void Walk(Object& object, Layer& layer, Inherited inherited);
  void Paint(const Layer& layer, platform::Renderer& renderer, std::optional<platform::RectF> restore);
  const Node* Hit(Vec2 pixel) const;
  void HandlePointer();
  void BeginPress(const Node* hit, Vec2 at);
  void MovePress(Vec2 at);
  void EndPress(const Node* hit, Vec2 at, bool released);
  PointerEvent Event(Vec2 at) const;
  Vec2 ToPixelPoint(Vec2 reference) const;
  platform::RectF WindowPixels() const;
  // The map that paints a rect of these local units over the whole window.
  Affine OverWindow(Rect local) const;
  platform::RectF ToWindowFractions(platform::RectF pixels) const;

  Engine& m_engine;
  std::unique_ptr<TextSetter> m_text;
  std::vector<Layer> m_layers;  // in drawing order: the last is on top
  std::vector<Node> m_nodes;    // graphics and controls of every layer, each layer's in tree order
  std::unique_ptr<Press> m_press;
  std::optional<platform::RectF> m_safeArea;
};

}  // namespace engine
