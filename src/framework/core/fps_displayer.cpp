/*
 * Builds a text label on a canvas of its own at creation, then smooths the unscaled frame time in
 * each update. The late update writes that value and its inverse into the label.
 */
#include "framework/core/fps_displayer.h"

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace QIB::Helper {
namespace {

constexpr engine::Color kGold{1, 0.9216f, 0.0157f, 1};
constexpr int kOverEverything = 32000;  // the label's canvas sorting order

}  // namespace

void FPSDisplayer::OnCreate() {
  const engine::Viewport& viewport = GetEngine().GetViewport();
  float width = engine::Viewport::kReferenceWidth;
  // Two percent of the reference height in whole units, since the division is on integers: 1930
  // gives 3860 / 100 = 38.
  auto height = static_cast<float>(static_cast<int>(viewport.ReferenceHeight()) * 2 / 100);
  m_rect = {100, 200, width, height};

  engine::Object& overlay = GetObject().CreateChild("FrameTime");
  overlay.MakeRect();
  overlay.Add<engine::Canvas>().SetSortingOrder(kOverEverything);
  engine::Object& box = overlay.CreateChild("Label");
  engine::RectTransform& rect = box.MakeRect();
  rect.SetAnchor({0, 1});
  rect.SetPivot({0, 1});
  // The box counts y downward but the anchored position counts it upward from the top left anchor,
  // so 200 becomes -200.
  rect.SetAnchoredPosition({m_rect.x, -m_rect.y});
  rect.SetSizeDelta({m_rect.w, m_rect.h});
  auto& label = box.Add<engine::Text>();
  label.SetFontSize(height);
  label.SetAlignment(platform::TextAlign::Left, engine::VerticalAlign::Top);
  label.SetColor(kGold);
  label.SetRaycastTarget(false);
  m_label = &label;
}

void FPSDisplayer::OnUpdate() {
  // Moves a tenth of the way to the newest frame time: from 0, frames of 0.020 s give 0.002, then
  // 0.0038.
  m_deltaTime += (GetEngine().GetTime().unscaledDeltaTime - m_deltaTime) * 0.1f;
}

void FPSDisplayer::OnLateUpdate() {
  // Waits for a positive time, because the rate divides by it.
  if (!m_label || m_deltaTime <= 0) return;
  m_label->SetText(engine::Format("{0:0.0} ms ({1:0.} fps)", m_deltaTime * 1000, 1 / m_deltaTime));
}

}  // namespace QIB::Helper
