#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "ricochet/data/player.h"
#include "ricochet/data/rows.h"

namespace engine {
struct AudioClip;
}

namespace Ricochet {

class BrickPlayBoard;
class Projectile;

// The drawing and skill of the player's ship: on the board it supplies the launcher's ball and rains
// projectiles on a fixed pattern of slots, wave after wave.
class SpaceShip : public engine::Component {
 public:
  struct Target {
    std::int32_t m_row = 0, m_col = 0;
  };
  struct Group {
    std::int32_t m_delay = 0;
    std::vector<Target> m_targetList;
  };

  const engine::Template* m_ballTemplate = nullptr;
  const engine::Template* m_projectileTemplate = nullptr;
  engine::Color m_color = engine::Color::White();
  // Entry i is screen row i / 9, column i % 9; a positive value is the slot's wave.
  std::array<std::int32_t, 99> m_spawnTable{};
  std::shared_ptr<const Data::Ship> Reference;
  // Opens the skill's banner with the skill name and colour; handed in by the scene.
  std::function<void(const std::string&, engine::Color)> m_openSkillBanner;

  void Initialize(const Player::Launcher& instance, BrickPlayBoard& board);
  void Initialize(std::shared_ptr<const Data::Ship> row) { Reference = std::move(row); }
  bool ActivateSkill();
  const std::vector<Group>& Groups() const { return m_groupList; }
  float SkillPower() const { return Reference ? Reference->m_ability : m_defaultPower; }
  float m_defaultPower = 0.5f;  // the skill power of a ship without a table row

  void OnCreate() override;

 private:
  engine::Routine SkillWaves();
  void BuildGroups();
  std::vector<Group> m_groupList;
  engine::Ref<BrickPlayBoard> m_board;
};

// A shot of the ship's skill: after its delay it takes a share of the durability of the destroyables
// under its target, never the last point, and never the boss's.
class Projectile : public engine::Component {
 public:
  float m_delay = 0.5f;
  const engine::AudioClip* m_fireSfx = nullptr;
  const engine::AudioClip* m_hitSfx = nullptr;

  static void Clear() { HitList().clear(); }
  static std::vector<std::int32_t>& HitList();
  void Activate(engine::Vec2 targetPosition, float power);
  float ImpactTimer() const { return m_impactTimer; }
  void OnUpdate() override;

 private:
  void Strike();
  float m_impactTimer = 0;
  float m_power = 0;
  engine::Vec2 m_targetPosition;
};

}  // namespace Ricochet
