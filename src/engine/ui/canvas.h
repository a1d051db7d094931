#pragma once
#include "engine/input/viewport.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/geometry.h"

namespace engine {

enum class CanvasMode {
  Screen,  // over the world, covering the drawn area of the window, sized by its scaler
  World,   // a rect placed in the world, drawn among the world's sprites by its sorting order
};

// The root of an interface tree. Screen canvases are drawn after the world, lowest sorting order first, each
// in tree order; the topmost element under the pointer takes it. A canvas below another canvas is part of
// that one.
class Canvas : public Drawable {
 public:
  CanvasMode Mode() const { return m_mode; }
  void SetMode(CanvasMode mode) { m_mode = mode; }
  CanvasScaler& Scaler() { return m_scaler; }
  const CanvasScaler& Scaler() const { return m_scaler; }

  // A screen canvas covers the drawn area of the window. One that spans the window's width reaches over the
  // bars beside the drawn area on a window wider than the reference shape too, at the drawn area's height,
  // for a layout that widens with the window; its scaler's reference width has to grow with it.
  bool SpansWindowWidth() const { return m_spansWindowWidth; }
  void SetSpansWindowWidth(bool spans) { m_spansWindowWidth = spans; }
  // The output pixels (y down) that a screen canvas covers.
  platform::RectF PixelArea(const Viewport& viewport) const;

  // Output pixels per canvas unit at the last layout.
  float ScaleFactor() const { return m_scale; }
  // The part of the canvas clear of notches and rounded corners, in canvas units from its lower left.
  Rect SafeArea() const { return m_safeArea; }

  // Draws a world canvas; screen canvases are drawn by the interface system.
  void Draw(const WorldView& view) override;

  // Set by the interface system at each layout.
  void SetLayout(float scale, Rect safeArea) { m_scale = scale, m_safeArea = safeArea; }

 private:
  CanvasMode m_mode = CanvasMode::Screen;
  CanvasScaler m_scaler;
  bool m_spansWindowWidth = false;
  float m_scale = 1;
  Rect m_safeArea;
};

}  // namespace engine
