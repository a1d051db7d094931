/*
 * Restarts an effect's particles on each enable, clearing those left from its last use, then waits
 * m_lifetime in a coroutine before pooling the object.
 */
#include "ricochet/round/pooled_effect.h"

#include "engine/render/particle_system.h"
#include "framework/pool/object_pool_manager.h"

namespace Ricochet {

void PooledEffect::OnEnable() {
  for (auto* ps : GetObject().GetAllInChildren<engine::ParticleSystem>()) {
    ps->Clear();
    ps->Play();
  }
  StartRoutine(ReturnLater());
}

engine::Routine PooledEffect::ReturnLater() {
  co_await engine::Seconds(m_lifetime);
  QIB::ObjectPoolManager::DestroyWithPool(&GetObject());
}

}  // namespace Ricochet
