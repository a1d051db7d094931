#pragma once
#include <string>

#include "ball_drop/field/widget.h"

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace ball_drop {

// A burst of particles that clears itself when its particles are spent.
class PSWidget : public Widget {
 public:
  enum class PSType { BLOCK_SQUARE = 0, BLOCK_CIRCLE = 1, BLOCK_TRIANGLE = 2, BLOCK_PENTAGON = 3, PROPS_TOUCH = 4 };
  PSType mType = PSType::BLOCK_SQUARE;
  engine::Ref<engine::ParticleSystem> particles;
  float endTim = 0;

  void PSInit(engine::Color colour);
  void Clear(bool isRemove) override;
  void OnEnable() override;
  void OnUpdate() override;  // bursts run on while the field stands still
};

// A floating text that rises and fades, then clears itself.
class TextWidget : public Widget {
 public:
  engine::Ref<engine::WorldText> text;
  float toEndTim = 0;

  void TextInit(const std::string& words, engine::Color colour, float fontSize);
  void Clear(bool isRemove) override;
  void OnUpdate() override;  // texts run on while the field stands still
};

}  // namespace ball_drop
