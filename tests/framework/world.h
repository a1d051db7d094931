#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/memory_services.h"
#include "engine/support/ticks.h"
#include "framework/core/context.h"
#include "framework/core/scene.h"
#include "platform/log.h"

namespace QIB::testing {

// An engine with a memory store, a manual clock and a seeded random source, bound as the framework's
// context; it keeps every log line.
class World : public ::testing::Test, protected engine::MemoryServices {
 protected:
  World() : MemoryServices(*engine::ToTicks({2026, 3, 14, 21, 15, 0}), 7) {
    m_listener = platform::AddLogListener([this](const platform::LogLine& line) { lines.push_back(line); });
    Sys::Context::Bind(engine);
  }
  ~World() override {
    engine.ActiveScene().Unload();
    Scene::InitializeSingleton();
    Sys::Context::Unbind();
    platform::RemoveLogListener(m_listener);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      engine.RunFrame(1.0 / 60, {});
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // True when some logged line holds the text.
  bool Logged(const std::string& text) const {
    for (const auto& line : lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  int CountLogged(const std::string& text) const {
    int count = 0;
    for (const auto& line : lines)
      if (line.text.find(text) != std::string::npos) ++count;
    return count;
  }

  engine::Engine engine{MakeServices()};
  std::vector<platform::LogLine> lines;

 private:
  int m_listener = 0;
};

}  // namespace QIB::testing
