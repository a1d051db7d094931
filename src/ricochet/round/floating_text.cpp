/*
 * Creates a short-lived world text that rises, fades and destroys its own object. ShowFloatingText
 * builds the object and label, and the attached FloatingLabel component does the rest without
 * further calls.
 */
#include "ricochet/round/floating_text.h"

#include "engine/animation/tweens.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace Ricochet {
namespace {

// Lives as long as its rise and then goes.
class FloatingLabel : public engine::Component {
 public:
  void OnStart() override {
    engine::TweenLocalMoveY(
        GetObject(), {.to = GetTransform().LocalPosition().y + 0.8f, .seconds = 0.7f, .ease = engine::Ease::OutCubic})
        .OwnedBy(*this);
    // Matches the length of the rise, so the object goes as the movement ends.
    Invoke([this] { GetObject().Destroy(); }, 0.7f);
  }
  void OnUpdate() override {
    // Opaque for the first half, then linear: at age 0.525 the alpha is 0.5. This overwrites the
    // alpha of the colour passed in.
    m_age += GetEngine().GetTime().deltaTime;
    if (auto* text = GetObject().Get<engine::WorldText>())
      text->SetColor(text->GetColor().WithAlpha(m_age < 0.35f ? 1.0f : 1.0f - (m_age - 0.35f) / 0.35f));
  }

 private:
  float m_age = 0;
};

}  // namespace

void ShowFloatingText(engine::Engine& engine, const std::string& text, engine::Vec2 world, engine::Color colour,
                      float scale) {
  engine::Object& object = engine.CreateObject("FloatingText");
  object.GetTransform().SetPosition(world);
  auto& label = object.Add<engine::WorldText>();
  label.SetText(text);
  label.SetSize(0.38f * scale);
  label.SetColor(colour);
  label.SetSortingLayer(5);
  object.Add<FloatingLabel>();
}

}  // namespace Ricochet
