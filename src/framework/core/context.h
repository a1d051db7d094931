#pragma once
#include <cstdint>

namespace engine {
class Engine;
}
namespace platform {
class PreferenceStore;
}

namespace QIB::Sys {

// The engine that the framework's static services (log clock, pool, tables, texts, options) work in. The
// Ricochet loader binds it when the game starts; tests bind their own. Main thread only.
class Context {
 public:
  Context() = delete;
  // Binds the engine and hands its local clock to the log.
  static void Bind(engine::Engine& engine);
  static void Unbind();
  // The bound engine, or null.
  static engine::Engine* Engine() { return s_engine; }
  // The bound engine's preference store, or null.
  static platform::PreferenceStore* Preferences();
  // The local date and time now, in 100 ns ticks since 0001-01-01; 0 without a clock.
  static std::int64_t LocalTicks();

 private:
  static inline engine::Engine* s_engine = nullptr;
};

}  // namespace QIB::Sys
