/*
 * Turns the ship's spawn table into waves of projectiles and works out the damage of their impact.
 * BuildGroups sorts the slots by wave, and ActivateSkill starts SkillWaves, which spawns a
 * projectile per slot through the board. A projectile counts down in OnUpdate, then strikes what
 * lies at its target point. Projectiles share one static list of struck ids, so overlapping shots
 * of a volley don't hit a destroyable twice.
 */
#include "ricochet/round/space_ship.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "framework/pool/object_pool_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/sfx.h"

namespace Ricochet {

void SpaceShip::OnCreate() {
  BuildGroups();
}

void SpaceShip::BuildGroups() {
  m_groupList.clear();
  for (std::int32_t i = 0; i < 99; ++i) {
    std::int32_t v = m_spawnTable[static_cast<size_t>(i)];
    if (v <= 0) continue;
    auto group = std::find_if(m_groupList.begin(), m_groupList.end(), [v](const Group& g) { return g.m_delay == v; });
    if (group == m_groupList.end()) {
      m_groupList.push_back({v, {}});
      group = m_groupList.end() - 1;
    }
    // The index is split by the nine columns: entry 40 becomes row 4, column 4.
    group->m_targetList.push_back({i / 9, i % 9});
  }
  std::stable_sort(m_groupList.begin(), m_groupList.end(),
                   [](const Group& a, const Group& b) { return a.m_delay < b.m_delay; });
}

void SpaceShip::Initialize(const Player::Launcher& instance, BrickPlayBoard& board) {
  m_board = board;
  const Data::ShipTable* table = Data::ShipTable::Instance();
  const Data::Ship* row = table ? table->FindRow(instance.m_shipId) : nullptr;
  Reference = row ? std::make_shared<Data::Ship>(*row) : instance.Reference;
}

bool SpaceShip::ActivateSkill() {
  if (m_openSkillBanner) m_openSkillBanner(Reference ? Reference->SkillName() : std::string(), m_color);
  StartRoutine(SkillWaves());
  return true;
}

engine::Routine SpaceShip::SkillWaves() {
  // The list outlives a volley, so ids left in it would shield destroyables struck by the last
  // one.
  Projectile::Clear();
  for (const Group& group : m_groupList) {
    // The board is fetched again for each wave, since it may go away during the wait; the routine
    // then ends.
    BrickPlayBoard* board = m_board.Get();
    if (!board) co_return;
    for (const Target& target : group.m_targetList) {
      engine::Vec2 slot = board->GetSlotPosition(target.m_col, target.m_row);
      engine::Object* instance = board->SpawnVfx(target.m_col, target.m_row, m_projectileTemplate);
      auto* projectile = instance ? instance->Get<Projectile>() : nullptr;
      if (projectile) projectile->Activate(board->BaseTransform().GetTransform().TransformPoint(slot), SkillPower());
    }
    // The wave value gives order, not time: neighbouring groups 1 and 5 still start 0.05 seconds
    // apart.
    co_await engine::Seconds(0.05f);
  }
}

std::vector<std::int32_t>& Projectile::HitList() {
  static std::vector<std::int32_t> list;
  return list;
}

void Projectile::Activate(engine::Vec2 targetPosition, float power) {
  m_power = power;
  m_targetPosition = targetPosition;
  m_impactTimer = m_delay;
  PlaySfx(GetEngine(), m_fireSfx);
}

void Projectile::OnUpdate() {
  if (m_impactTimer <= 0) return;
  m_impactTimer -= GetEngine().GetTime().deltaTime;
  if (m_impactTimer > 0) return;
  m_impactTimer = 0;
  Strike();
}

void Projectile::Strike() {
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (physics && ContentConfigure::IsValidInstance()) {
    const ContentConfigure& config = *ContentConfigure::Instance();
    engine::PhysicsFilter filter{.layerMask = 1u << static_cast<unsigned>(config.m_destroyableLayer), .triggers = true};
    // References are gathered first, because one hit may remove another target; each is checked
    // again at its turn.
    std::vector<engine::Ref<Destroyable>> targets;
    for (const auto& hit : physics->OverlapPoint(m_targetPosition, filter))
      if (hit.collider)
        if (auto* destroyable = hit.collider->GetObject().Get<Destroyable>()) targets.emplace_back(destroyable);
    auto& struck = HitList();
    for (auto& target : targets) {
      Destroyable* live = target.Get();
      if (!live || live->Category() == CellCategory::Boss) continue;
      if (std::find(struck.begin(), struck.end(), live->Id()) != struck.end()) continue;
      std::int32_t durability = live->CurDurability();
      // With power 0.5 and durability 7 the share is 3, rounded down, then held between the
      // configured limits. The cap by durability comes last because the lower limit can exceed it:
      // a minimum of 10 raises 3 to 10, which is cut to 6. At durability 1 the damage becomes 0
      // and the target is neither hit nor listed.
      auto damage = static_cast<std::int32_t>(m_power * static_cast<float>(durability));
      damage = std::min(std::max(damage, config.m_minBombPower), config.m_maxBombPower);
      if (damage >= durability) damage = durability - 1;
      if (damage <= 0) continue;
      live->OnHit(damage, true);
      struck.push_back(live->Id());
    }
  }
  PlaySfx(GetEngine(), m_hitSfx);
}

}  // namespace Ricochet
