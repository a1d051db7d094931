// The monkey: seeded random play that looks for crashes, caught errors and broken balances.
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "app/core/screen_query.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "platform/clock.h"
#include "platform/stand_ins.h"

namespace app {
namespace {

// In a round in play, the share of steps that play it by a gesture, and of those and the waits that let it
// run together; the rest are ordinary monkey steps, which tap its controls and pause it.
constexpr double kPlayGestureShare = 0.5;
constexpr double kPlayShare = 0.97;

// A round is in play while its pause control can be pressed: nothing covers it.
bool RoundInPlay(const std::vector<ShownControl>& controls) {
  for (const ShownControl& control : controls)
    if (control.usable && control.name == "Pause") return true;
  return false;
}

// Controls the monkey never presses: the one that confirms quitting the application.
bool Forbidden(const ShownControl& control) {
  return control.name == "QuitYes";
}

// Whether a press at a point would land on a control the monkey never presses. A tap or drag at a random
// point could otherwise leave the application as surely as a chosen tap.
bool OnForbidden(const std::vector<ShownControl>& controls, float x, float y) {
  for (const ShownControl& control : controls)
    if (control.usable && Forbidden(control) && x >= control.rect.x && x <= control.rect.x + control.rect.w &&
        y >= control.rect.y && y <= control.rect.y + control.rect.h)
      return true;
  return false;
}

// The first object whose position is not a finite number, or null.
const engine::Object* FirstNonFinite(engine::Engine& engine) {
  const engine::Object* bad = nullptr;
  engine.VisitActive([&](engine::Object& object) {
    engine::Vec2 at = object.GetTransform().Position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) bad = &object;
    return !bad;
  });
  return bad;
}

// A control the monkey has tapped less often is the likelier pick, so that screens behind rarely shown or
// crowded menus are reached too and not only the first few buttons of each screen.
const ShownControl& PickControl(const std::vector<ShownControl>& usable, const std::map<std::string, int>& taps,
                                const std::string& scene, double roll) {
  std::vector<double> weights;
  double total = 0;
  for (const ShownControl& control : usable) {
    auto found = taps.find(scene + "/" + control.name);
    weights.push_back(1.0 / (1.0 + (found == taps.end() ? 0 : found->second)));
    total += weights.back();
  }
  double at = roll * total;
  for (size_t i = 0; i < usable.size(); ++i) {
    if (at < weights[i]) return usable[i];
    at -= weights[i];
  }
  return usable.back();
}

std::string NegativeBalance(const Application& app) {
  for (auto& [name, value] : RecordProperties(app)) {
    if (name != "Totalgold" && name != "Totaldiamond") continue;
    if (!value.empty() && value[0] == '-') return fmt::format("{} is {}", name, value);
  }
  return {};
}

}  // namespace

void Driver::MonkeyStep(engine::SeededRandom& random) {
  auto chance = [&]() { return random.NextDouble(); };
  double roll = chance();
  std::vector<ShownControl> shown = Controls();
  std::vector<ShownControl> usable;
  for (const ShownControl& control : shown)
    if (control.usable && !Forbidden(control)) usable.push_back(control);
  if (roll < 0.55 && !usable.empty()) {
    const ShownControl& pick = PickControl(usable, m_taps, SceneName(), chance());
    ++m_taps[SceneName() + "/" + pick.name];
    TapAt(pick.rect.x + pick.rect.w / 2, pick.rect.y + pick.rect.h / 2);
  } else if (roll < 0.65) {
    float x = static_cast<float>(chance()), y = static_cast<float>(chance());
    OnForbidden(shown, x, y) ? Frame() : TapAt(x, y);
  } else if (roll < 0.73) {
    float x = static_cast<float>(chance()), y = static_cast<float>(chance());
    std::vector<engine::Vec2> path;
    for (int i = 1; i <= 6; ++i) {
      // Drawn in turn, x first: a seed must replay the same path.
      const float dx = static_cast<float>(chance() - 0.5) * 0.1f * static_cast<float>(i);
      const float dy = static_cast<float>(chance() - 0.5) * 0.1f * static_cast<float>(i);
      path.emplace_back(x + dx, y + dy);
    }
    if (OnForbidden(shown, x, y)) {
      Frame();
    } else {
      Press(x, y);
      for (engine::Vec2 at : path)
        Move(at.x, at.y);
      Release();
    }
  } else if (roll < 0.80) {
    Back();
  } else if (roll < 0.83) {
    Background();
    Wait(0.2);
    Foreground();
  } else if (roll < 0.86) {
    static const platform::AdPolicy policies[] = {platform::AdPolicy::None, platform::AdPolicy::Finish,
                                                  platform::AdPolicy::Abandon};
    m_app.Ads().SetPolicy(policies[random.Next(3)]);
  } else if (roll < 0.88) {
    if (platform::ManualClock* clock = m_app.ManualClock())
      clock->SetLocalTicks(clock->LocalTicks() + random.Next(1, 49) * engine::kTicksPerHour);
  } else {
    Wait(0.1 + chance() * 2.9);
  }
}

void Driver::MonkeyPlay(engine::SeededRandom& random) {
  // Random input in a round would pause or leave it long before it ends, so here the monkey mostly plays and
  // lets the round run, and every game's results are played too.
  double roll = random.NextDouble();
  if (roll < kPlayGestureShare) {
    MonkeyGesture(random);
  } else if (roll < kPlayShare) {
    Wait(0.5 + random.NextDouble() * 5.5);
  } else {
    MonkeyStep(random);
  }
}

void Driver::MonkeyGesture(engine::SeededRandom& random) {
  auto between = [&](double low, double high) { return static_cast<float>(low + random.NextDouble() * (high - low)); };
  // Pressed on the play field and drawn up to a point above it, as an aim is, or down to one below it, as a
  // pull is; sideways on the way, as a steer is.
  float x = between(0.2, 0.8), y = between(0.35, 0.8);
  float toX = between(0.05, 0.95), toY = random.NextDouble() < 0.5 ? between(0.1, 0.55) : between(0.55, 0.95);
  Press(x, y);
  constexpr int kMoves = 6;
  for (int i = 1; i <= kMoves; ++i) {
    float t = static_cast<float>(i) / kMoves;
    Move(x + (toX - x) * t, y + (toY - y) * t);
  }
  Release();
}

std::string Driver::Monkey(int steps) {
  // Seeded by the run's seed and by how many monkeys ran before, not by the number of steps, so that a
  // shorter monkey plays the same first steps: a failing seed's script can be cut down to its failing step.
  engine::SeededRandom random(static_cast<std::int64_t>(m_app.GetOptions().seed) * 7919 + m_monkeys++);
  int errorsBefore = m_app.Engine().CaughtErrors();
  // The screens shown when the monkey starts and after each of its steps.
  auto look = [&] {
    for (const std::string& screen : ShownScreens(m_app))
      m_visited.insert(screen);
  };
  look();
  for (int step = 0; step < steps; ++step) {
    RoundInPlay(Controls()) ? MonkeyPlay(random) : MonkeyStep(random);
    look();
    if (m_app.Engine().QuitRequested()) return Fail(fmt::format("step {}: the application was left", step));
    if (m_app.Engine().CaughtErrors() > errorsBefore)
      return Fail(fmt::format("step {}: the engine caught an error; see the log", step));
    if (std::string balance = NegativeBalance(m_app); !balance.empty())
      return Fail(fmt::format("step {}: {}", step, balance));
    if (const engine::Object* bad = FirstNonFinite(m_app.Engine()))
      return Fail(fmt::format("step {}: {} is at a position that is not a number", step, bad->Name()));
  }
  return nlohmann::json{{"ok", true}, {"visited", m_visited}}.dump();
}

}  // namespace app
