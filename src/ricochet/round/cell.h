#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "ricochet/data/level.h"
#include "ricochet/round/entity.h"

namespace engine {
struct AudioClip;
}

namespace QIB::Tween {
class Tweener;
}

namespace Ricochet {

class Ball;
namespace Function {
class Function;
}
namespace Action {
class Action;
class Fader;
class Motor;
}  // namespace Action

enum class CellCategory : std::int32_t { Normal = 0, Moving = 1, Functional = 2, Supporter = 3, Gimmick = 4, Boss = 5 };

// A piece that occupies grid slots of the runtime level: its functions react to balls, its actions move it,
// its providers say what its destruction yields.
class Cell : public Entity, public ISlotEntity {
 public:
  using Slot = Marmote::MereJoy::Tessel::Level::Slot;

  std::int32_t m_id = -1;
  std::string m_name, m_comment;
  CellCategory m_cellCategory = CellCategory::Normal;
  bool m_isReflectable = true;
  engine::Ref<engine::SpriteRenderer> m_hitRenderer;  // the hit flash, played by the tweens below it
  engine::Ref<engine::ParticleSystem> m_hitFx;
  const engine::AudioClip* m_hitSfx = nullptr;
  bool m_ignoreScrollDown = false;
  std::int32_t m_width = 1, m_height = 1;
  engine::Ref<engine::SpriteRenderer> m_renderer;
  engine::Color m_hitColor = engine::Color::White();
  float m_punchScale = 0.1f;
  std::shared_ptr<Slot> ReferedSlot;

  bool IsDestroyableCell() const override { return false; }
  CellCategory Category() const { return m_cellCategory; }
  Action::Motor* GetMotor() const { return m_motor.Get(); }
  Action::Fader* GetFader() const { return m_fader.Get(); }
  const std::vector<engine::Ref<Function::Function>>& Functions() const { return m_functions; }

  void AttachTo(BrickPlayBoard& board, bool resetScale, bool attachTransform) override;
  void OnInactiveResuable() override;
  void SetFieldPosition(std::int32_t x, std::int32_t y) override;
  void Activate() override;
  void Inactivate() override;
  void MoveBy(engine::Vec2 delta, float duration, std::function<void()> callback) override;
  void StoreCurrentState() override;
  void ResetoreState() override;
  void OnDestroyed() override;
  virtual void OnScrollDown();
  // Every sprite of the cell keeps its colour and takes alpha; colliders follow whether it shows.
  virtual void Alpha(float alpha);
  virtual void UpdateColor(std::int32_t /*colorIndex*/) {}
  virtual void OnTrigger(Ball& ball);
  void FadeIn(float duration, bool afterActivate);
  void FadeOut(float duration, bool afterDestroy);
  void ActivateHitFx(bool hit);
  void OnHitFailedLine();
  void PlayPunchScaleAnimation(float deltaScale, float duration);
  void StopPunchScaleAnimation();
  float HitTimer() const { return m_hitTimer; }
  bool IsPunching() const { return m_punchAnmation; }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  void TintEffect(engine::Object& effect) override;
  engine::Ref<Action::Fader> m_fader;
  engine::Ref<Action::Motor> m_motor;
  std::vector<engine::Ref<Function::Function>> m_functions;
  std::vector<engine::Ref<Action::Action>> m_actions;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_allSprites;  // the cell's and its children's, hidden included
  std::vector<engine::Ref<QIB::Tween::Tweener>> m_hitTweener;     // the flash's tweens
  std::vector<engine::Ref<engine::ParticleSystem>> m_psList;
  float m_hitFxTime = 0;
  float m_hitTimer = 0;
  bool m_punchAnmation = false, m_punchScaleDown = false;
  float m_punchDuration = 0.1f, m_punchAnimationTime = 0;
};

}  // namespace Ricochet
