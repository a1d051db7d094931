#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace QIB::UI {

// A whole number drawn with digit sprites in the world, centred on the object: the bricks' durability.
class SpriteText : public engine::Component {
 public:
  std::int32_t m_maxPlace = 4;                           // digit places; more digits are not shown
  engine::Ref<engine::SpriteRenderer> m_refRenderer;     // the ones digit; the others copy it
  std::array<const engine::Sprite*, 10> m_refSprites{};  // index = digit
  engine::Color m_color = engine::Color::White();

  // Shows the number's lowest m_maxPlace digits. 0 shows no digit and leaves the object where it is.
  void SetNumber(std::int32_t number);
  engine::Color Color() const { return m_color; }
  // Tints every digit.
  void SetColor(engine::Color colour);
  // Gives every digit the sorting order of the first; the argument is not read.
  void UpdateRenderOrder(int order);
  const std::vector<engine::SpriteRenderer*>& Renderers() const { return m_renderers; }

  void OnCreate() override;

 private:
  engine::Vec2 m_basePosition;
  std::vector<engine::SpriteRenderer*> m_renderers;
};

}  // namespace QIB::UI
