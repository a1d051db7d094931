#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/math.h"

namespace engine {
class SeededRandom;
}

namespace app {

class Application;

// A control or text on screen as a player sees it; rectangles are fractions of the window from its top left.
struct ShownControl {
  std::string name;
  std::string caption;
  engine::Rect rect;  // x, y, w, h as fractions, y down
  bool usable = false;
};
struct ShownText {
  std::string name;
  std::string text;
  engine::Rect rect;
};

// Drives a headless application as a player would: frames at the frame cap on a simulated clock, input by
// position or by a control's name or caption. The playtest tool reads commands into it; tests call it.
class Driver {
 public:
  explicit Driver(Application& app);

  // One command line in, one line of JSON out: {"ok":true,...} or {"ok":false,"error":"..."}.
  std::string Execute(std::string_view line);
  bool LastOk() const { return m_lastOk; }

  // The same commands for tests. Each returns false (with Error() set) where the command would fail.
  void Wait(double seconds);
  bool Until(std::string_view what, double seconds = 10);
  bool Tap(std::string_view control);
  void TapAt(float x, float y);
  void Press(float x, float y);
  void Move(float x, float y);
  void Release();
  void Back();
  void Background();
  void Foreground();
  // Finds the way back to the home screen as a player would, by its Home, Close and Pause controls and
  // the back key; true once the home screen's own controls can be tapped at time scale 1.
  bool ReachHome(double seconds = 60);
  std::vector<ShownControl> Controls() const;
  std::vector<ShownText> Texts() const;
  std::string SceneName() const;
  const std::string& Error() const { return m_error; }
  // Errors the engine caught since the driver started.
  int CaughtErrors() const;

  // Runs one frame at the frame cap in force.
  void Frame();

 private:
  std::string Run(std::string_view command, std::vector<std::string>& args);
  std::string Fail(std::string message);
  std::string Look() const;
  std::string Find(std::string_view what) const;
  std::string Record() const;
  std::string Shot(const std::string& file);
  std::string Stats();
  std::string Monkey(int steps);
  // One random step of the monkey: a tap, drag, back key, pause, ad outcome, clock jump or wait.
  void MonkeyStep(engine::SeededRandom& random);
  // One step in a round in play: mostly a gesture that plays it or a wait, sometimes an ordinary step.
  void MonkeyPlay(engine::SeededRandom& random);
  // A press on the play field, a drag that aims, pulls or steers, and a release.
  void MonkeyGesture(engine::SeededRandom& random);
  bool AtHome() const;
  bool Shown(std::string_view what) const;
  std::optional<ShownControl> UsableControl(std::string_view what, bool& covered) const;
  void PushPointer(int kind, float x, float y);
  void NoteSceneChange(const std::string& before, double startMs, double endMs);

  Application& m_app;
  std::string m_error;
  bool m_lastOk = true;
  float m_pointerX = 0.5f;
  float m_pointerY = 0.5f;
  int m_errorsAtStart = 0;
  std::vector<double> m_frameMs;
  // A scene change takes from the start of the frame that ends in it to the end of the new scene's first
  // presented frame: what a player waits between the tap and the new screen.
  struct SceneChange {
    std::string from, to;
    double startMs = 0;
    double ms = 0;
  };
  std::optional<SceneChange> m_change;  // begun, its new scene not yet shown
  std::vector<SceneChange> m_changes;   // since the last stats
  std::set<std::string> m_visited;
  std::map<std::string, int> m_taps;  // the monkey's taps by scene and control
  int m_monkeys = 0;                  // monkey commands run so far
};

}  // namespace app
