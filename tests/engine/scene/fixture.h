#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace engine::testing {

// An engine with no host: frames run on a fixed step and nothing is drawn.
class EngineFixture {
 public:
  EngineFixture() : engine(Services{}) {}
  // Runs frames of 1/60 s.
  void Frames(int count, const std::vector<platform::InputEvent>& first = {}) {
    for (int i = 0; i < count; ++i)
      engine.RunFrame(1.0 / 60, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  // Runs frames until seconds of real time have passed.
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  Engine engine;
};

// Writes each hook it gets to a shared log, as "name:hook".
class HookLog : public Component {
 public:
  HookLog(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  int updates = 0;

 private:
  void Note(const char* hook) { m_log.push_back(m_name + ":" + hook); }
  std::vector<std::string>& m_log;
  std::string m_name;
};

}  // namespace engine::testing
