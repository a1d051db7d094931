/*
 * Declares a cell action that fades in or out over a duration and reports its end through an
 * optional callback.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/ui/widgets/sprite_text.h"
#include "ricochet/round/action.h"

namespace Ricochet::Action {

// Fades its cell's sprites and label in or out on game time, with a smoothstep.
class Fader : public Action {
 public:
  void Initialize(Cell& owner) override;
  // A fade started during another replaces it, and the earlier callback is dropped without being
  // called.
  void FadeIn(float duration, std::function<void()> callback);
  void FadeOut(float duration, std::function<void()> callback);
  void SetAlpha(float alpha);
  void OnUpdate() override;

 private:
  void Start(float from, float to, float duration, std::function<void()> callback);
  void Collect();
  std::vector<engine::Ref<engine::SpriteRenderer>> m_targetRenderer;
  engine::Ref<QIB::UI::SpriteText> m_spriteText;
  bool m_initialized = false;
  // Kept as double so the subtraction from game time stays precise before narrowing to float.
  double m_startTime = 0;
  float m_fromAlpha = 0, m_toAlpha = 1, m_duration = 0;
  std::function<void()> m_callback;
};

}  // namespace Ricochet::Action
