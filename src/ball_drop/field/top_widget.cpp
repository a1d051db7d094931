/*
 * Feeds ready balls one by one down a chain of markers and fires them from the last one. FeedEntry
 * takes the nearest ready ball into firstInDot and then slot 0, Convey passes balls from slot to
 * slot, and Release fires the last slot while isShot is set. Balls that don't accept shooting
 * gather in a second list, which SwitchPrepare makes the ready list for the next volley.
 * dotsWaitList must stay as long as dotsDownList, since both share one index.
 */
#include "ball_drop/field/top_widget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/field_rules.h"
#include "ball_drop/field/game_single.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"

namespace ball_drop {
namespace {

constexpr float kNear = 0.01f;

bool Near(const DotWidget& dot, engine::Vec2 point) {
  return (dot.WorldPosition() - point).Length() <= kNear;
}

}  // namespace

void TopWidget::OnEnable() {
  Clear(false);
  CollectSlots();
  if (dotsUpLeftTran) dotsUpLeftTran->SetActive(false);
  if (dotsUpRightTran) dotsUpRightTran->SetActive(false);
  SwitchEmiter(false);
  Widget::OnEnable();
}

// Markers are read from dot0 upwards until a number is missing. Calling this empties the waiting
// slots, so it belongs to set-up and not to a running volley.
void TopWidget::CollectSlots() {
  dotsDownList.clear();
  if (dotsDownTran) {
    for (int i = 0; i < dotsDownCount; ++i) {
      engine::Object* marker = dotsDownTran->FindChild("dot" + std::to_string(i));
      if (!marker) break;
      marker->SetActive(false);
      dotsDownList.push_back(marker->GetTransform().Position());
    }
  }
  dotsWaitList.assign(dotsDownList.size(), {});
}

void TopWidget::Clear(bool) {
  dotsPrepareList.clear();
  dotsSecPrepareList.clear();
  for (auto& slot : dotsWaitList)
    slot = {};
  firstInDot = {};
  isShot = false;
}

// Removing the ball first keeps it from being listed twice, which would upset the count that ends
// a volley.
void TopWidget::InsertPrepareDots(DotWidget& dot) {
  engine::Ref<DotWidget> ref(dot);
  RemovePrepare(dot);
  (dot.acceptShoot ? dotsPrepareList : dotsSecPrepareList).push_back(ref);
}

void TopWidget::RemovePrepare(DotWidget& dot) {
  engine::Ref<DotWidget> ref(dot);
  auto found = std::find(dotsPrepareList.begin(), dotsPrepareList.end(), ref);
  if (found != dotsPrepareList.end()) {
    dotsPrepareList.erase(found);
    return;
  }
  std::erase(dotsSecPrepareList, ref);
}

void TopWidget::SwitchPrepare() {
  isShot = false;
  dotsPrepareList = std::move(dotsSecPrepareList);
  dotsSecPrepareList = {};
  for (auto& dot : dotsPrepareList)
    if (dot) dot->SwitchShooter(true, false);
}

// A length of 900 puts each rail's centre at -450 and makes it 850 high; its width is kept.
void TopWidget::UpdateLen(float totalLen) {
  // The rails stand between the emitter and the floor, beside the lanes.
  for (auto* rail : {spLeft.Get(), spRight.Get()}) {
    if (!rail) continue;
    engine::Vec2 at = rail->GetTransform().LocalPosition();
    rail->GetTransform().SetLocalPosition({at.x, -totalLen / 2});
    if (auto* picture = rail->Get<engine::SpriteRenderer>()) picture->SetSize({picture->Size().x, totalLen - 50}, true);
  }
}

void TopWidget::SwitchEmiter(bool isShow) {
  if (dotEmiter) dotEmiter->SetActive(isShow);
}

// A rot of -60 is stored as 30, and ShotDot takes the 90 off again to fire along -60. The dots'
// scale is 1.9 at height -2, and is held at 1 from -0.2 up and at 4 from -6.2 down.
void TopWidget::UpdateEmiter(float rot, float height) {
  m_rotation = std::fmod(rot, 360.0f) + 90;
  if (dotEmiter) dotEmiter->GetTransform().SetLocalRotation(m_rotation);
  if (dotEmiterDots) dotEmiterDots->GetTransform().SetLocalScale(std::clamp((-height - 0.2f) * 0.5f + 1, 1.0f, 4.0f));
}

void TopWidget::ShotDot(float newPower) {
  isShot = true;
  power = DegreesVector(m_rotation - 90) * newPower;
}

int TopWidget::HeldCount() const {
  int count = static_cast<int>(dotsPrepareList.size() + dotsSecPrepareList.size());
  for (const auto& slot : dotsWaitList)
    if (slot) ++count;
  if (firstInDot) ++count;
  return count;
}

// At most one ball leaves per update. The slot is emptied at once, so Convey sees the gap in the
// same update. The shared waitNextSound keeps shot sounds at least 0.06 seconds apart.
void TopWidget::Release() {
  if (!isShot || dotsWaitList.empty() || !dotsWaitList.back()) return;
  DotWidget& dot = *dotsWaitList.back();
  dotsWaitList.back() = {};
  dot.SwitchRigidbody(true, false);
  dot.SetStatus(DotWidget::DotStatus::FREE);
  dot.SwitchTrail(true);
  dot.SetGravity(0);
  dot.Force(power, false);
  auto* single = dynamic_cast<GameSingle*>(game.Get());
  if (single && single->waitNextSound <= 0) {
    if (single->playEffect) single->playEffect("sfx_shoot");
    single->waitNextSound = 0.06f;
  }
}

// Runs from the last slot to the first, so a ball changes slot at most once per pass. With slots
// A, B, empty and B still on its way to marker 2, gaps becomes 1 and A is sent on to marker 1 as
// well, so the chain moves together.
int TopWidget::Convey() {
  int n = static_cast<int>(dotsDownList.size());
  int gaps = 0;
  for (int i = n - 1; i >= 1; --i) {
    auto& slot = dotsWaitList[static_cast<size_t>(i)];
    auto& before = dotsWaitList[static_cast<size_t>(i - 1)];
    if (!slot) {
      if (before) {
        if (Near(*before, dotsDownList[static_cast<size_t>(i)])) {
          slot = before;
          before = {};
        } else {
          before->MvToTarget(dotsDownList[static_cast<size_t>(i)], moveSpeed);
          ++gaps;
        }
      } else {
        ++gaps;
      }
    }
    if (slot) {
      size_t next = static_cast<size_t>(std::min(i + 1, n - 1));
      slot->MvToTarget(gaps > 0 ? dotsDownList[next] : dotsDownList[static_cast<size_t>(i)], moveSpeed);
    }
  }
  return gaps;
}

void TopWidget::FeedEntry(int gaps) {
  if (dotsDownList.empty()) return;
  auto& entry = dotsWaitList[0];
  engine::Vec2 p0 = dotsDownList[0];
  // A new ball is admitted only when the first two slots are empty, which keeps it apart from the
  // one ahead.
  bool secondEmpty = dotsWaitList.size() < 2 || !dotsWaitList[1];
  std::erase_if(dotsPrepareList, [](const engine::Ref<DotWidget>& dot) { return !dot; });
  if (!entry && secondEmpty && !firstInDot && !dotsPrepareList.empty()) {
    auto nearest = dotsPrepareList.begin();
    float best = engine::Distance((*nearest)->WorldPosition(), p0);
    for (auto it = dotsPrepareList.begin() + 1; it != dotsPrepareList.end(); ++it) {
      float distance = engine::Distance((*it)->WorldPosition(), p0);
      if (distance < best) best = distance, nearest = it;
    }
    firstInDot = *nearest;
    dotsPrepareList.erase(nearest);
    firstInDot->SwitchRigidbody(false, true);
    firstInDot->SetStatus(DotWidget::DotStatus::HOLD);
    firstInDot->MvToTarget(p0, moveSpeed);
  } else if (firstInDot && !entry) {
    // A ball switched off on its way in is let go, or it would block the entry.
    if (!firstInDot->GetObject().ActiveSelf()) {
      firstInDot = {};
    } else if (Near(*firstInDot, p0)) {
      entry = firstInDot;
      firstInDot = {};
    } else {
      firstInDot->MvToTarget(p0, moveSpeed);
    }
  }
  if (entry) {
    size_t next = dotsDownList.size() > 1 ? 1 : 0;
    entry->MvToTarget(gaps > 0 ? dotsDownList[next] : p0, moveSpeed);
  }
}

// Firing comes first, so the gap it leaves is filled in the same update, and FeedEntry needs the
// gaps Convey counted.
void TopWidget::InvokeUpdate(float) {
  if (!game || game->status == Game::PLAYSTATUS::STOP || dotsDownList.empty()) return;
  Release();
  int gaps = Convey();
  FeedEntry(gaps);
}

}  // namespace ball_drop
