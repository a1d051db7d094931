#pragma once
#include "engine/render/drawable.h"
#include "engine/ui/canvas_scaler.h"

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
  float m_scale = 1;
  Rect m_safeArea;
};

}  // namespace engine
