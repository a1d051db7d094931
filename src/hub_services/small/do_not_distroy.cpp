/*
 * Registers the first instance to start in a function-local static and has the engine keep its
 * object; later instances return before either step.
 */
#include "hub_services/small/do_not_distroy.h"

#include "engine/scene/engine.h"

namespace hub_services {
namespace {

engine::Ref<DoNotDistroy>& Slot() {
  static engine::Ref<DoNotDistroy> first;
  return first;
}

}  // namespace

DoNotDistroy* DoNotDistroy::_inter() {
  return Slot().Get();
}

void DoNotDistroy::OnStart() {
  if (Slot()) return;
  Slot() = engine::Ref<DoNotDistroy>(*this);
  GetEngine().KeepAcrossLoads(GetObject());
}

}  // namespace hub_services
