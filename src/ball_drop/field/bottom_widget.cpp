/*
 * Returns landed balls to the top. A contact puts a ball on one of two walking lists with status
 * HOLD, and InvokeUpdate moves each list from point to point along its lane. At the last point
 * UpdateBack switches the rigidbody back, registers the ball with topWidget and tosses it
 * sideways. CollectLanes must have filled the point lists first; a ball landing on a side without
 * points is left alone.
 */
#include "ball_drop/field/bottom_widget.h"

#include <algorithm>
#include <string>

#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/game.h"
#include "ball_drop/field/top_widget.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace ball_drop {
namespace {

// The strength of the world's gravity, world units a second squared.
float GravityStrength(engine::Engine& engine) {
  auto* physics = engine.GetSystem<engine::PhysicsSystem>();
  // The sign is turned so that downward gravity gives a positive strength; without a physics
  // system the toss has no force.
  return physics ? -physics->World().Gravity().y : 0;
}

std::vector<engine::Vec2> Lane(const engine::Ref<engine::Object>& parent, int count,
                               const engine::Ref<engine::Object>& end) {
  std::vector<engine::Vec2> points;
  if (parent) {
    for (int i = 0; i < count; ++i) {
      engine::Object* marker = parent->FindChild("dot" + std::to_string(i));
      // The first gap ends the lane: with dot0, dot1 and dot3 only the first two count. Positions
      // are copied, so a later move of the markers needs CollectLanes again.
      if (!marker) break;
      marker->SetActive(false);
      points.push_back(marker->GetTransform().Position());
    }
  }
  if (end) points.push_back(end->GetTransform().Position());
  return points;
}

}  // namespace

void BottomWidget::OnEnable() {
  dotsLeftBackList.clear();
  dotsRightBackList.clear();
  CollectLanes();
  Widget::OnEnable();
}

void BottomWidget::CollectLanes() {
  if (!topWidget) return;
  dotsLeftList = Lane(dotsLeftParent, dotsCount, topWidget->dotsUpLeftTran);
  dotsRightList = Lane(dotsRightParent, dotsCount, topWidget->dotsUpRightTran);
}

bool BottomWidget::Walking(const DotWidget& dot) const {
  auto isDot = [&dot](const engine::Ref<DotWidget>& walking) { return walking.Get() == &dot; };
  return std::ranges::any_of(dotsLeftBackList, isDot) || std::ranges::any_of(dotsRightBackList, isDot);
}

void BottomWidget::Clear(bool) {
  // Balls walking a lane when a field is cleared must not walk into the next one.
  dotsLeftBackList.clear();
  dotsRightBackList.clear();
}

void BottomWidget::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other || !topWidget) return;
  auto* dot = contact.other->Get<DotWidget>();
  if (!dot || dot->isDead || dot->mStatus == DotWidget::DotStatus::HOLD || Walking(*dot)) return;
  // A positive x in the floor's own space picks the lane named left, which UpdateBack later tosses
  // towards positive x.
  bool left = GetTransform().InverseTransformPoint(dot->WorldPosition()).x > 0;
  auto& lane = left ? dotsLeftList : dotsRightList;
  if (lane.empty()) return;
  dot->SwitchShooter(false, false);
  dot->SwitchRigidbody(false, true);
  dot->SwitchTrail(false);
  (left ? dotsLeftBackList : dotsRightBackList).emplace_back(*dot);
  dot->MvToTarget(lane.front(), laneSpeed);
  // Must come before the status becomes HOLD, since CAGE is what tells that the ball may still be
  // on topWidget's prepare list.
  if (dot->mStatus == DotWidget::DotStatus::CAGE) topWidget->RemovePrepare(*dot);
  dot->SetStatus(DotWidget::DotStatus::HOLD);
}

void BottomWidget::InvokeUpdate(float) {
  if (!game || game->status == Game::PLAYSTATUS::STOP) return;
  UpdateBack(dotsLeftBackList, dotsLeftList, 1);
  UpdateBack(dotsRightBackList, dotsRightList, -1);
}

void BottomWidget::UpdateBack(std::vector<engine::Ref<DotWidget>>& lane, const std::vector<engine::Vec2>& points,
                              float side) {
  // Goes first because the loop below dereferences each entry without a test.
  std::erase_if(lane, [](const engine::Ref<DotWidget>& dot) { return !dot || !dot->GetObject().ActiveSelf(); });
  size_t last = points.size() - 1;
  for (size_t k = 0; k < lane.size();) {
    DotWidget& dot = *lane[k];
    engine::Vec2 at = dot.WorldPosition();
    size_t found = points.size();
    for (size_t i = 0; i < points.size(); ++i) {
      // The last point has the wider tolerance, 0.04 against 0.01. If a ball is near two points,
      // the earlier one counts.
      if (engine::Distance(at, points[i]) <= (i == last ? 0.04f : 0.01f)) {
        found = i;
        break;
      }
    }
    if (found == last) {
      dot.SwitchRigidbody(true, false);
      dot.SetGravity(1);
      dot.SetStatus(DotWidget::DotStatus::CAGE);
      topWidget->InsertPrepareDots(dot);
      engine::Random& random = GetEngine().GetRandom();
      float x = side * random.Range(0.8f, 1.6f);
      float y = random.Range(0.2f, 1.0f);
      // The random x and y give only the direction. The length is fixed by gravity: at a strength
      // of 10 it is 4.2.
      dot.Force(engine::Vec2{x, y}.Normalized() * GravityStrength(GetEngine()) * 0.42f, false);
      lane.erase(lane.begin() + static_cast<std::ptrdiff_t>(k));
      // k stays as it is, because the erase has moved the next ball into this slot.
      continue;
    }
    if (found < last) {
      dot.MvToTarget(points[found + 1], laneSpeed);
      if (found + 1 == last && game && game->playEffect) game->playEffect("sfx_ballup");
    } else {
      // A ball between points keeps its target if that is still a lane point. One with another
      // target, as after CollectLanes has moved the points, starts again from the first.
      bool onLane = std::any_of(points.begin(), points.end(),
                                [&](engine::Vec2 point) { return engine::Distance(dot.targetPos, point) <= 0.04f; });
      if (!onLane) dot.MvToTarget(points.front(), laneSpeed);
    }
    ++k;
  }
}

}  // namespace ball_drop
