/*
 * Moves backdrop parts in the update and recycles them in the late update, so wrapping and removal
 * see the positions after that frame's movement. Tiled pages jump behind their predecessor, while
 * drifting sprites return to a pool for the next spawn. The controller writes its eased factor
 * into m_additionalSpeed of the parts below it, and each part multiplies that with its own
 * m_speed, which stays untouched.
 */
#include "ricochet/screens/infinite_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/random.h"

namespace Ricochet {

namespace {
engine::Vec2 Along(InfiniteScroll::Direction direction, float amount) {
  return direction == InfiniteScroll::Direction::Vertical ? engine::Vec2{0, amount} : engine::Vec2{amount, 0};
}
float AxisOf(InfiniteScroll::Direction direction, engine::Vec2 v) {
  return direction == InfiniteScroll::Direction::Vertical ? v.y : v.x;
}
}  // namespace

// Restarts the real-time measurement, so that time spent disabled does not come back as one huge
// first step.
void InfiniteScroll::OnEnable() {
  m_lastUpdate = GetEngine().GetTime().unscaledTime;
}

// Meant for one call per update: when following real time, a second call at the same unscaledTime
// returns 0, because the first has already moved m_lastUpdate. A negative difference also counts
// as 0.
float InfiniteScroll::StepSeconds() {
  const engine::Time& time = GetEngine().GetTime();
  float dt = m_ignoreTimeScale ? static_cast<float>(time.unscaledTime - m_lastUpdate) : time.deltaTime;
  m_lastUpdate = time.unscaledTime;
  return std::max(0.0f, dt);
}

// Lays the pages end to end along the axis. With a page size of 10 and three pages they start at
// 5, 15 and 25, and the limit is -5, so the first page travels one full page length before it
// wraps.
void InfiniteScroll2d::OnStart() {
  engine::SpriteRenderer* first = m_spriteRenderer.Get();
  if (!first) return;
  engine::Object& page = first->GetObject();
  engine::Vec2 scale = page.GetTransform().LocalScale();
  // A configured size is taken as it is. Otherwise the sprite's size is multiplied by the local
  // scale, so a length of 5 at scale 2 gives 10.
  float size = m_pageSize > 0 ? m_pageSize : AxisOf(m_direction, first->Size()) * AxisOf(m_direction, scale);
  m_pageSize = size;
  m_limit = -size / 2;
  page.GetTransform().SetLocalPosition(Along(m_direction, size / 2));
  m_pages = {engine::Ref<engine::Object>(page)};
  for (std::int32_t i = 1; i < m_page; ++i) {
    engine::Object& copy = GetObject().CreateChild(page.Name() + "_" + std::to_string(i));
    auto& renderer = copy.Add<engine::SpriteRenderer>();
    renderer.SetSprite(first->GetSprite());
    renderer.SetSize(first->Size());  // the page as drawn, so that the copies join without a gap
    renderer.SetColor(first->GetColor());
    renderer.SetSortingLayer(first->SortingLayer());
    renderer.SetSortingOrder(first->SortingOrder());
    copy.GetTransform().SetLocalScale(scale);
    copy.GetTransform().SetLocalPosition(Along(m_direction, size / 2 + size * static_cast<float>(i)));
    m_pages.emplace_back(copy);
  }
}

void InfiniteScroll2d::OnUpdate() {
  float step = StepSeconds() * m_speed * m_additionalSpeed;
  for (auto& page : m_pages)
    if (engine::Object* object = page.Get())
      object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() - Along(m_direction, step));
}

// Puts a page that has reached the limit behind the page before it in the list; for page 0 that is
// the last one. With two pages of size 10 at -5 and 5, page 0 moves to 5 + 10 - 0.1 = 14.9.
void InfiniteScroll2d::OnLateUpdate() {
  size_t count = m_pages.size();
  for (size_t i = 0; i < count; ++i) {
    engine::Object* page = m_pages[i].Get();
    engine::Object* before = m_pages[(i + count - 1) % count].Get();
    if (!page || !before || AxisOf(m_direction, page->GetTransform().LocalPosition()) > m_limit) continue;
    // Overlapping the neighbour by a tenth hides the seam.
    float next = AxisOf(m_direction, before->GetTransform().LocalPosition()) + m_pageSize - 0.1f;
    // Starting from the current position keeps the coordinate across the scroll axis.
    engine::Vec2 at = page->GetTransform().LocalPosition();
    if (m_direction == Direction::Vertical)
      at.y = next;
    else
      at.x = next;
    page->GetTransform().SetLocalPosition(at);
  }
}

engine::SpriteRenderer& InfiniteScroll2dElements::MakeSprite() {
  engine::Object& object = GetObject().CreateChild("Element");
  auto& renderer = object.Add<engine::SpriteRenderer>();
  renderer.SetColor(m_tint);
  renderer.SetSortingOrder(m_sortingOrder);
  object.SetActive(false);
  return renderer;
}

// Creates one more sprite than there are pictures, so even an empty picture list leaves one in the
// pool.
void InfiniteScroll2dElements::OnStart() {
  for (size_t i = 0; i <= m_elements.size(); ++i)
    m_pool.emplace_back(MakeSprite());
}

void InfiniteScroll2dElements::Spawn() {
  engine::Random& random = GetEngine().GetRandom();
  engine::SpriteRenderer* renderer = nullptr;
  // The picked entry leaves the pool whether or not its renderer still exists, so dead references
  // are weeded out and the loop ends at the latest when the pool is empty.
  while (!m_pool.empty() && !renderer) {
    size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(m_pool.size())));
    renderer = m_pool[pick].Get();
    m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // An exhausted pool does not hold back the spawn: the new sprite joins the pool later, when it
  // leaves the area.
  if (!renderer) renderer = &MakeSprite();
  if (!m_elements.empty())
    renderer->SetSprite(m_elements[static_cast<size_t>(random.Range(0, static_cast<int>(m_elements.size())))]);
  engine::Object& object = renderer->GetObject();
  object.SetActive(true);
  float half = m_area.x / 2;
  // The sprite enters at the top edge at a random x. An area of 10 by 16 gives x from -5 to 5 and
  // y = 8.
  object.GetTransform().SetLocalPosition({random.Range(-half, half), m_area.y / 2});
  object.GetTransform().SetLocalScale(random.Range(m_minScale, m_maxScale));
  m_active.push_back({random.Range(m_minSpeed, m_maxSpeed), engine::Ref<engine::SpriteRenderer>(renderer)});
}

void InfiniteScroll2dElements::OnUpdate() {
  float dt = StepSeconds();
  float step = dt * m_speed * m_additionalSpeed;
  for (Element& element : m_active)
    if (engine::SpriteRenderer* renderer = element.m_renderer.Get()) {
      engine::Transform& transform = renderer->GetObject().GetTransform();
      transform.SetLocalPosition(transform.LocalPosition() - engine::Vec2{0, step * element.m_speed});
    }
  // The spawn timer follows the common factor but not m_speed, so sprites come faster as the
  // backdrop speeds up. At factor 10 an interval of 0.5 passes in 0.05 seconds.
  m_timer += dt * m_additionalSpeed;
  if (m_timer < m_interval) return;
  Spawn();
  // Time beyond the interval is dropped, which limits spawning to one sprite per update even after
  // a long frame.
  m_timer = 0;
  m_interval = GetEngine().GetRandom().Range(m_minSpawnInterval, m_maxSpawnInterval);
}

void InfiniteScroll2dElements::OnLateUpdate() {
  float exit = -m_area.y / 2;
  // Walking backwards keeps the remaining indices valid after an erase. An entry whose renderer is
  // gone is erased without going back to the pool.
  for (size_t i = m_active.size(); i-- > 0;) {
    engine::SpriteRenderer* renderer = m_active[i].m_renderer.Get();
    if (renderer && renderer->GetObject().GetTransform().LocalPosition().y > exit) continue;
    if (renderer) {
      renderer->GetObject().SetActive(false);
      m_pool.emplace_back(renderer);
    }
    m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void InfiniteScroll2dController::OnStart() {
  for (InfiniteScroll* target : GetObject().GetAllInChildren<InfiniteScroll>())
    m_targets.push_back({target->m_speed, engine::Ref<InfiniteScroll>(target)});
  // Apply starts or stops the effect only when m_fxPlaying changes, so effect and flag must first
  // agree on stopped.
  if (engine::ParticleSystem* fx = m_speedFx.Get()) fx->Stop();
  m_fxPlaying = false;
  Apply();
}

void InfiniteScroll2dController::Speed(float speed, bool immediately) {
  m_targetSpeed = speed;
  if (!immediately) return;
  m_currentSpeed = speed;
  Apply();
}

void InfiniteScroll2dController::OnLateUpdate() {
  // The tolerance is relative to the larger speed; the tiny floor keeps it above 0 when both
  // speeds are 0, so equal values still end the easing.
  float tolerance = std::max(1e-6f * std::max(std::fabs(m_currentSpeed), std::fabs(m_targetSpeed)),
                             8 * std::numeric_limits<float>::min());
  if (std::fabs(m_currentSpeed - m_targetSpeed) < tolerance) return;
  float rate = std::clamp(GetEngine().GetTime().deltaTime, 0.0f, 1.0f);
  // Each frame closes a share of the gap equal to the frame time. From 1 towards 10 at 0.1 seconds
  // a frame, the factor goes to 1.9 and then 2.71. Capping the rate at 1 prevents overshooting
  // after a long frame.
  m_currentSpeed += (m_targetSpeed - m_currentSpeed) * rate;
  // Easing by shares only creeps up on the target, so the last 0.1 is skipped.
  if (std::fabs(m_currentSpeed - m_targetSpeed) < 0.1f) m_currentSpeed = m_targetSpeed;
  Apply();
}

// Hands the current factor to the parts that still exist and switches the effect when the factor
// crosses 2. Comparing with the previous state avoids restarting the effect on every eased frame.
void InfiniteScroll2dController::Apply() {
  for (ScrollElement& element : m_targets)
    if (InfiniteScroll* live = element.m_target.Get()) live->m_additionalSpeed = m_currentSpeed;
  bool rush = m_currentSpeed >= 2;
  if (engine::ParticleSystem* fx = m_speedFx.Get()) {
    if (rush && !m_fxPlaying) fx->Play();
    if (!rush && m_fxPlaying) fx->Stop();
  }
  m_fxPlaying = rush;
}

}  // namespace Ricochet
