#pragma once
#include "engine/render/draw_context.h"
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

class SpriteLibrary;
class Camera;

// What a drawable in the world draws with: the device, the camera and the map from world to pixels.
struct WorldView {
  platform::Renderer& renderer;
  const Viewport& viewport;
  SpriteLibrary& sprites;
  const Camera& camera;
  Affine worldToPixel;
  float pixelsPerWorldUnit = 0;
  Rect visible;  // the world rectangle in view
};

// Anything drawn in the world, in order of sorting layer, then sorting order, then tree order.
class Drawable : public Component {
 public:
  int SortingLayer() const { return m_sortingLayer; }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingLayer(int layer) { m_sortingLayer = layer; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // Called by the render system for each enabled drawable of a shown object.
  virtual void Draw(const WorldView& view) = 0;

 private:
  int m_sortingLayer = 0;
  int m_sortingOrder = 0;
};

}  // namespace engine
