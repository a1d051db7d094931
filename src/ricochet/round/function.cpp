/*
 * Finds the destroyables a cell's function can reach, by rays along the axes or by a box around
 * its position. Every query appends to the caller's list without clearing it and returns only the
 * number it added. Colliders are filtered by the configured layer and then mapped to their
 * Destroyable, with the owner left out.
 */
#include "ricochet/round/function.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/destroyable.h"

namespace Ricochet::Function {
namespace {

engine::PhysicsFilter DestroyableFilter() {
  // The layer is a bit index: 3 gives the mask 8. Without a configuration, layer 0 gives mask 1.
  int layer = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_destroyableLayer : 0;
  return {.layerMask = 1u << static_cast<unsigned>(layer), .triggers = true};
}

Destroyable* DestroyableOf(const engine::PhysicsHit& hit) {
  if (!hit.collider) return nullptr;
  engine::Object& object = hit.collider->GetObject();
  if (auto* found = object.Get<Destroyable>()) return found;
  // The collider may sit on the destroyable's object or on a direct child; deeper nesting is not
  // searched.
  return object.Parent() ? object.Parent()->Get<Destroyable>() : nullptr;
}

}  // namespace

std::int32_t Function::CastBothWays(engine::Vec2 direction, std::vector<Destroyable*>& list) const {
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (!physics) return 0;
  std::int32_t count = 0;
  engine::Vec2 origin = GetTransform().Position();
  // Rays start at the function's own position, so one way covers only half the line; the second
  // runs opposite.
  for (engine::Vec2 way : {direction, direction * -1.0f}) {
    for (const auto& hit : physics->RayCastAll(origin, way, engine::physics::kUnlimited, DestroyableFilter())) {
      Destroyable* found = DestroyableOf(hit);
      // Skipping the owner keeps a cell from hitting itself, as the rays start inside it. Other
      // repeats are not removed.
      if (!found || found == m_owner.Get()) continue;
      list.push_back(found);
      ++count;
    }
  }
  return count;
}

std::int32_t Function::GetDestroyableOnHorizontal(std::vector<Destroyable*>& list) const {
  return CastBothWays({1, 0}, list);
}

std::int32_t Function::GetDestroayableOnVertical(std::vector<Destroyable*>& list) const {
  return CastBothWays({0, 1}, list);
}

std::int32_t Function::GetDestroyableOnCross(std::vector<Destroyable*>& list) const {
  return GetDestroyableOnHorizontal(list) + GetDestroayableOnVertical(list);
}

std::int32_t Function::GetDestroyableInBoxedRange(float size, std::vector<Destroyable*>& list) const {
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (!physics) return 0;
  std::int32_t count = 0;
  for (const auto& hit : physics->OverlapBox(GetTransform().Position(), {size, size}, 0, DestroyableFilter())) {
    Destroyable* found = DestroyableOf(hit);
    if (!found || found == m_owner.Get()) continue;
    list.push_back(found);
    ++count;
  }
  return count;
}

std::int32_t Function::GetDestroyable(EffectiveRange range, std::vector<Destroyable*>& list) const {
  switch (range) {
    case EffectiveRange::Horizontal:
      return GetDestroyableOnHorizontal(list);
    case EffectiveRange::Vertical:
      return GetDestroayableOnVertical(list);
    case EffectiveRange::Cross:
      return GetDestroyableOnCross(list);
    // None and Range end here with nothing added; Range needs a size and has its own query.
    default:
      return 0;
  }
}

}  // namespace Ricochet::Function
