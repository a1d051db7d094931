#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton.h"

namespace Ricochet {

// A part of the scrolling backdrop: it moves towards negative along its axis at its own speed times the
// controller's common factor, by real or by game time.
class InfiniteScroll : public engine::Component {
 public:
  enum class Direction : std::int32_t { Horizontal = 0, Vertical = 1 };
  Direction m_direction = Direction::Vertical;
  bool m_ignoreTimeScale = false;  // move by real time, so a paused game clock does not stop it
  float m_speed = 1;               // scene units per second
  float m_additionalSpeed = 1;     // the controller's common factor

 protected:
  // Seconds since the last step, by the clock this part follows.
  float StepSeconds();
  void OnEnable() override;
  double m_lastUpdate = 0;
};

// Tiled pages that wrap around without a seam: the first page is the scene's, the others are copies.
class InfiniteScroll2d : public InfiniteScroll {
 public:
  std::int32_t m_page = 2;
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;  // the first page
  float m_pageSize = 0;                                  // along the axis, scene units; 0: the first page's own size

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  const std::vector<engine::Ref<engine::Object>>& Pages() const { return m_pages; }

 private:
  std::vector<engine::Ref<engine::Object>> m_pages;
  float m_limit = 0;
};

// Small sprites that drift down through an area and are recycled once they leave it.
class InfiniteScroll2dElements : public InfiniteScroll {
 public:
  float m_minScale = 0.2f, m_maxScale = 1;
  float m_minSpeed = 0.2f, m_maxSpeed = 1;
  float m_minSpawnInterval = 0.2f, m_maxSpawnInterval = 1;  // scaled seconds between spawns
  std::vector<const engine::Sprite*> m_elements;
  engine::Vec2 m_area{10, 16};  // the area's width and height, scene units, centred on the object
  engine::Color m_tint = engine::Color::White();
  std::int32_t m_sortingOrder = -90;

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  size_t ActiveCount() const { return m_active.size(); }
  size_t IdleCount() const { return m_pool.size(); }

 private:
  struct Element {
    float m_speed = 1;
    engine::Ref<engine::SpriteRenderer> m_renderer;
  };
  engine::SpriteRenderer& MakeSprite();
  void Spawn();
  std::vector<Element> m_active;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_pool;
  float m_timer = 0;
  float m_interval = 0;  // 0 at first, so the first sprite comes at once
};

// Sets one speed factor for every scrolling part below it, easing towards a target, with a rush effect while
// the factor is high.
class InfiniteScroll2dController : public QIB::Generic::SingletonBehaviour<InfiniteScroll2dController> {
 public:
  engine::Ref<engine::ParticleSystem> m_speedFx;

  // Aims the factor at speed; immediately also sets it and applies it at once.
  void Speed(float speed, bool immediately);
  // Aims the factor back at 1; it follows gradually.
  void RestoreSpeed() { m_targetSpeed = 1; }
  float CurrentSpeed() const { return m_currentSpeed; }
  float TargetSpeed() const { return m_targetSpeed; }

  void OnStart() override;
  void OnLateUpdate() override;

 protected:
  void OnInitialize() override {}

 private:
  // A scrolling part and its own speed when it was collected.
  struct ScrollElement {
    float m_defSpeed = 1;
    engine::Ref<InfiniteScroll> m_target;
  };
  void Apply();
  std::vector<ScrollElement> m_targets;
  float m_currentSpeed = 1, m_targetSpeed = 1;
  bool m_fxPlaying = false;
};

}  // namespace Ricochet
