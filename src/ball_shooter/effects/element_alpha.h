#pragma once
#include "engine/scene/ref.h"

namespace engine {
class Object;
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace ball_shooter {

// The drawing alpha of an interface element: that of the canvas group on it, which fades everything drawn
// at and beneath it, or else that of its own image or text. An element with neither has none to change and
// reads as fully opaque.
class ElementAlpha {
 public:
  // Finds what draws the element; called once its components are all there.
  void Bind(engine::Object& element);
  float Get() const;
  void Set(float alpha) const;

 private:
  engine::Ref<engine::CanvasGroup> m_group;
  engine::Ref<engine::Graphic> m_graphic;
};

}  // namespace ball_shooter
