/*
 * Keeps the engine pointer that the static services share, and answers null or 0 while none is
 * bound.
 */
#include "framework/core/context.h"

#include "engine/scene/engine.h"
#include "framework/core/log.h"
#include "platform/clock.h"

namespace QIB::Sys {

void Context::Bind(engine::Engine& engine) {
  s_engine = &engine;
  // The lambda looks up the engine at each call, so a later rebinding needs no new clock.
  Log::SetClock([] { return LocalTicks(); });
}

void Context::Unbind() {
  s_engine = nullptr;
  Log::SetClock({});
}

platform::PreferenceStore* Context::Preferences() {
  return s_engine ? s_engine->GetServices().preferences : nullptr;
}

std::int64_t Context::LocalTicks() {
  if (!s_engine || !s_engine->GetServices().clock) return 0;
  return s_engine->GetServices().clock->LocalTicks();
}

}  // namespace QIB::Sys
