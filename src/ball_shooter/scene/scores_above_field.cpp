#include "ball_shooter/scene/scores_above_field.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace ball_shooter {
namespace {

constexpr float kLargerScore = 1.6f;

}  // namespace

void ScoresAboveField::OnLateUpdate() {
  engine::Object* shown = scores.Get();
  engine::Object* bar = shown ? shown->Parent() : nullptr;
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!bar || !camera || !shown->Rect() || !bar->Rect()) return;
  const engine::Viewport& viewport = GetEngine().GetViewport();
  float height = viewport.ReferenceHeight();
  // Both in reference units down from the top of the screen.
  float barBottom = -bar->Rect()->AnchoredPosition().y + bar->Rect()->Size().y;
  float field = height - camera->WorldToScreen({0, fieldTop}, viewport).y;
  float room = field - barBottom;
  // Only a room that holds the block with some air moves it; otherwise it stays in the bar.
  float block = shown->Rect()->Size().y;
  float drop = 0;
  if (room > 2 * block) drop = barBottom + room / 2 + bar->Rect()->AnchoredPosition().y - bar->Rect()->Size().y / 2;
  engine::Vec2 at{0, -std::max(drop, 0.0f)};
  if (shown->Rect()->AnchoredPosition() != at) shown->Rect()->SetAnchoredPosition(at);
  // A room of three blocks or more shows the score larger, with the best pushed down beneath it.
  float grow = room > 3 * block ? kLargerScore : 1;
  engine::Object* score = shown->FindChild("Score");
  engine::Object* best = shown->FindChild("Best");
  if (!score || !best || !score->Rect() || !best->Rect() || score->GetTransform().LocalScale().x == grow) return;
  score->GetTransform().SetLocalScale(grow);
  float below = score->Rect()->Size().y;
  best->Rect()->SetAnchoredPosition({0, -below * grow});  // the score grows down from its top
}

}  // namespace ball_shooter
