/*
 * Turns one-line commands into input, frames and queries on an application, and answers in one
 * line of JSON. Execute splits the line and hands it to Run, which checks the arguments and calls
 * the matching method. Input methods queue an event on the headless host and then call Frame, the
 * one place where the simulated clock and the application move forward together, so what a command
 * did can be queried as soon as it returns. Frame also gathers the timings that Stats reports and
 * clears. Failures pass through Fail, which keeps the answer, LastOk and Error in step.
 */
#include "app/core/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/core/application.h"
#include "app/core/screen_query.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/stand_ins.h"
#include "platform/text.h"

namespace app {
namespace {

using Json = nlohmann::json;
using Kind = platform::InputEvent::Kind;
// Bounds both lists of timings: at 262144 entries the frame times are thinned to half, while
// further scene changes are left out.
constexpr size_t kMaxFrameSamples = 1 << 18;

// Splits a command line into words; a word may be put in double quotes.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
      ++i;
    // Without this, blanks at the end of a line would add an empty word.
    if (i >= line.size()) break;
    std::string word;
    // A quote counts only at the start of a word and cannot be escaped. If the closing quote is
    // absent, the word runs to the end of the line; a pair of quotes with nothing between them
    // gives an empty word.
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      word = std::string(line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
      i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// The whole text must be a finite number: "1.5x", "inf" and "nan" are refused. Empty text needs
// its own test because strtof stops at its terminator, which looks like full success. The output
// is overwritten even on failure, so a caller's default survives only if this is not called.
bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end && *end == '\0' && !text.empty() && std::isfinite(out);
}

Json RectJson(const engine::Rect& rect) {
  return Json::array({rect.x, rect.y, rect.w, rect.h});
}

// The second number in statm counts resident pages, taken here as 4096 bytes each, so 25600 pages
// give 100 MiB. If the file cannot be read, both counts stay 0 and so does the result.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

}  // namespace

// Errors caught before the driver existed become the baseline, so CaughtErrors counts only later
// ones.
Driver::Driver(Application& app) : m_app(app), m_errorsAtStart(app.Engine().CaughtErrors()) {}

int Driver::CaughtErrors() const {
  return m_app.Engine().CaughtErrors() - m_errorsAtStart;
}

// Two kinds of time meet here: the game advances by a fixed step of one frame at the cap, while
// the recorded duration is the real time the work took.
void Driver::Frame() {
  double seconds = 1.0 / m_app.Engine().FrameCap();
  auto start = std::chrono::steady_clock::now();
  // Read before the frame runs, since the frame may end in another scene and the change needs the
  // name it came from.
  std::string scene = SceneName();
  if (platform::ManualClock* clock = m_app.ManualClock()) clock->Advance(seconds);
  m_app.Frame(seconds);
  auto end = std::chrono::steady_clock::now();
  auto took = std::chrono::duration<double, std::milli>(end - start).count();
  NoteSceneChange(scene, std::chrono::duration<double, std::milli>(start.time_since_epoch()).count(),
                  std::chrono::duration<double, std::milli>(end.time_since_epoch()).count());
  // A long run keeps every other sample once the list is full: the percentiles hold and memory stays flat.
  if (m_frameMs.size() >= kMaxFrameSamples) {
    // Entry i takes entry 2i + 1, so 0 takes 1 and 1 takes 3. The source lies ahead of the target,
    // so nothing is overwritten before it is read.
    for (size_t i = 0; i < m_frameMs.size() / 2; ++i)
      m_frameMs[i] = m_frameMs[2 * i + 1];
    m_frameMs.resize(m_frameMs.size() / 2);
  }
  m_frameMs.push_back(took);
  m_visited.insert(SceneName());
}

// A pending change is closed before a new one is opened, because one frame can draw the awaited
// scene and also move on to another. A change that begins at 100 ms and whose scene is drawn by a
// frame ending at 130 ms is recorded as 30 ms. If the scene changes again before it was drawn, the
// newer change replaces the pending one.
void Driver::NoteSceneChange(const std::string& before, double startMs, double endMs) {
  engine::Engine& engine = m_app.Engine();
  if (m_change && engine.DrewLastFrame() && engine.LastDrawnScene() == m_change->to) {
    m_change->ms = endMs - m_change->startMs;
    if (m_changes.size() < kMaxFrameSamples) m_changes.push_back(*m_change);
    m_change.reset();
  }
  if (engine.SceneChangedLastFrame()) m_change = SceneChange{before, SceneName(), startMs, 0};
}

void Driver::Wait(double seconds) {
  // Rounded to whole frames and at least one: at a cap of 60, 0.5 s is 30 frames and 0 s is still
  // one.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * m_app.Engine().FrameCap())));
  for (int i = 0; i < frames; ++i)
    Frame();
}

std::string Driver::SceneName() const {
  return m_app.Engine().ActiveScene().Name();
}

std::vector<ShownControl> Driver::Controls() const {
  return ScreenControls(m_app);
}
std::vector<ShownText> Driver::Texts() const {
  return ScreenTexts(m_app);
}

bool Driver::Shown(std::string_view what) const {
  // A scene counts once a frame of it has been drawn, so that its controls are laid out and can be tapped.
  if (m_app.Engine().LastDrawnScene() == what || m_app.Engine().Find(what)) return true;
  // The text must match in full; a part of it is not enough.
  for (const ShownText& text : Texts())
    if (text.text == what) return true;
  return false;
}

// Looks before each frame, so something already shown costs no frame, and a limit of 0 seconds
// still looks once.
bool Driver::Until(std::string_view what, double seconds) {
  int frames = static_cast<int>(std::lround(seconds * m_app.Engine().FrameCap()));
  for (int i = 0; i <= frames; ++i) {
    if (Shown(what)) return true;
    Frame();
  }
  m_error = fmt::format("\"{}\" did not appear within {} s", what, seconds);
  return false;
}

// Returns the first usable match by name or caption, so an unusable namesake earlier in the list
// does not block a tap. When nothing is returned, covered tells whether a match existed but could
// not be used, which decides the error Tap gives.
std::optional<ShownControl> Driver::UsableControl(std::string_view what, bool& covered) const {
  covered = false;
  std::optional<ShownControl> found;
  for (const ShownControl& control : Controls()) {
    if (control.name != what && control.caption != what) continue;
    if (control.usable) return control;
    covered = true;
    found = control;
  }
  return std::nullopt;
}

// Positions come as fractions of the window and leave as pixels: 0.5 on a width of 1280 becomes
// 640. The point is remembered so that Release lifts the pointer where it last was. The kind must
// be a value of Kind, as it is cast back unchecked.
void Driver::PushPointer(int kind, float x, float y) {
  platform::HeadlessHost* host = m_app.Headless();
  if (!host) return;
  platform::SizeI size = host->OutputPixels();
  m_pointerX = x;
  m_pointerY = y;
  platform::InputEvent event;
  event.kind = static_cast<Kind>(kind);
  event.x = x * static_cast<float>(size.w);
  event.y = y * static_cast<float>(size.h);
  host->Push(event);
}

void Driver::Press(float x, float y) {
  PushPointer(static_cast<int>(Kind::PointerDown), x, y);
  Frame();
}
void Driver::Move(float x, float y) {
  PushPointer(static_cast<int>(Kind::PointerMove), x, y);
  Frame();
}
void Driver::Release() {
  PushPointer(static_cast<int>(Kind::PointerUp), m_pointerX, m_pointerY);
  Frame();
}
// Takes two frames, with the pointer going down in the first and up in the second.
void Driver::TapAt(float x, float y) {
  Press(x, y);
  Release();
}

// Aims at the middle of the control: an x of 0.4 with a width of 0.2 is pressed at 0.5. True means
// the tap was sent, not that the control reacted. A failed tap runs no frame, so ReachHome can try
// several names in a row.
bool Driver::Tap(std::string_view control) {
  bool covered = false;
  std::optional<ShownControl> found = UsableControl(control, covered);
  if (!found) {
    m_error = covered ? fmt::format("\"{}\" is covered or not usable", control)
                      : fmt::format("no control named \"{}\" on screen", control);
    return false;
  }
  TapAt(found->rect.x + found->rect.w / 2, found->rect.y + found->rect.h / 2);
  return true;
}

void Driver::Back() {
  if (platform::HeadlessHost* host = m_app.Headless()) host->Push({Kind::BackKey, 0, 0, 0});
  Frame();
}

void Driver::Background() {
  if (platform::HeadlessHost* host = m_app.Headless()) host->Push({Kind::Pause, 0, 0, 0});
  Frame();
}

void Driver::Foreground() {
  if (platform::HeadlessHost* host = m_app.Headless()) host->Push({Kind::Resume, 0, 0, 0});
  Frame();
}

bool Driver::AtHome() const {
  // The scene must be both active and drawn: just after a change, the last picture can still be
  // the old scene's.
  if (SceneName() != "home" || m_app.Engine().LastDrawnScene() != "home" || m_app.Engine().TimeScale() != 1)
    return false;
  bool covered = false;
  return UsableControl("Settings", covered).has_value();
}

bool Driver::ReachHome(double seconds) {
  // Each try is a tap or a back key followed by half a second, so that panels finish opening and closing.
  int tries = std::max(1, static_cast<int>(seconds / 0.5));
  for (int i = 0; i < tries; ++i) {
    if (AtHome()) return true;
    // A full-screen ad waiting for its close button is closed as a player would; from here on ads close early
    // by themselves.
    if (m_app.Ads().IsShowingFullScreen()) {
      m_app.Ads().SetPolicy(platform::AdPolicy::Abandon);
      Wait(0.5);
      continue;
    }
    // The chain stops at the first control that can be tapped, so each try sends one input, and
    // the back key is used only when none of the three is usable. Failed taps leave their text in
    // m_error even if home is reached later.
    if (!(Tap("Home") || Tap("Close") || Tap("Pause"))) Back();
    Wait(0.5);
  }
  // The loop looks before each try, so the outcome of the last one is checked here.
  if (AtHome()) return true;
  m_error = fmt::format("the home screen was not reached within {} s; the scene is {} at time scale {}", seconds,
                        SceneName(), m_app.Engine().TimeScale());
  return false;
}

std::string Driver::Fail(std::string message) {
  m_lastOk = false;
  m_error = message;
  return Json{{"ok", false}, {"error", message}}.dump();
}

std::string Driver::Execute(std::string_view line) {
  m_lastOk = true;
  std::vector<std::string> words = Words(line);
  if (words.empty()) return Json{{"ok", true}}.dump();
  std::string command = words.front();
  words.erase(words.begin());
  int errorsBefore = m_app.Engine().CaughtErrors();
  std::string answer = Run(command, words);
  // Only errors caught during this command count, and a command that already failed keeps its own,
  // more specific message.
  if (m_lastOk && m_app.Engine().CaughtErrors() > errorsBefore)
    return Fail(
        fmt::format("the engine caught {} error(s); see the log", m_app.Engine().CaughtErrors() - errorsBefore));
  return answer;
}

std::string Driver::Run(std::string_view command, std::vector<std::string>& args) {
  Json ok{{"ok", true}};
  auto number = [&](size_t i, float& out) { return i < args.size() && ParseFloat(args[i], out); };
  float a = 0, b = 0;
  if (command == "wait") {
    if (!number(0, a) || a < 0) return Fail("wait needs a number of seconds");
    Wait(a);
    return ok.dump();
  }
  if (command == "until") {
    if (args.empty()) return Fail("until needs a name");
    float seconds = 10;
    if (args.size() > 1 && !number(1, seconds)) return Fail("until: bad number of seconds");
    if (!Until(args[0], seconds)) return Fail(m_error);
    return ok.dump();
  }
  // Two numbers are a position; anything else is taken as a name below. A caption with a blank in
  // it must therefore be quoted to arrive as one argument.
  if (command == "tap" && args.size() == 2 && number(0, a) && number(1, b)) {
    TapAt(a, b);
    return ok.dump();
  }
  if (command == "tap") {
    if (args.size() != 1) return Fail("tap needs a control's name or caption, or x y");
    if (!Tap(args[0])) return Fail(m_error);
    return ok.dump();
  }
  if (command == "press" || command == "move") {
    if (!number(0, a) || !number(1, b)) return Fail(std::string(command) + " needs x y");
    command == "press" ? Press(a, b) : Move(a, b);
    return ok.dump();
  }
  if (command == "release") return Release(), ok.dump();
  if (command == "back") return Back(), ok.dump();
  if (command == "background") return Background(), ok.dump();
  if (command == "foreground") return Foreground(), ok.dump();
  if (command == "clock") {
    // A missing time and an unreadable one both end up empty here and share one error.
    std::optional<std::int64_t> ticks = args.empty() ? std::nullopt : engine::ParseDateTimeText(args[0]);
    if (!ticks) return Fail("clock needs a time like 2026-03-14T21:15:00");
    if (!m_app.ManualClock()) return Fail("clock needs the simulated clock");
    m_app.ManualClock()->SetLocalTicks(*ticks);
    return ok.dump();
  }
  if (command == "ads") {
    static const std::pair<const char*, platform::AdPolicy> policies[] = {{"none", platform::AdPolicy::None},
                                                                          {"finish", platform::AdPolicy::Finish},
                                                                          {"abandon", platform::AdPolicy::Abandon}};
    for (auto& [name, policy] : policies)
      if (!args.empty() && args[0] == name) return m_app.Ads().SetPolicy(policy), ok.dump();
    return Fail("ads takes none, finish or abandon");
  }
  if (command == "look") return Look();
  if (command == "find") return args.empty() ? Fail("find needs a name or tag") : Find(args[0]);
  if (command == "home") {
    float seconds = 60;
    if (!args.empty() && !number(0, seconds)) return Fail("home: bad number of seconds");
    if (!ReachHome(seconds)) return Fail(m_error);
    return ok.dump();
  }
  if (command == "record") return Record();
  if (command == "shot") return args.empty() ? Fail("shot needs a file") : Shot(args[0]);
  if (command == "stats") return Stats();
  if (command == "monkey") {
    if (!number(0, a) || a < 0) return Fail("monkey needs a number of steps");
    // A fraction is cut off, so 2.9 runs two steps.
    return Monkey(static_cast<int>(a));
  }
  return Fail(fmt::format("unknown command \"{}\"", command));
}

std::string Driver::Look() const {
  Json texts = Json::array(), buttons = Json::array();
  for (const ShownText& text : Texts())
    texts.push_back({{"name", text.name}, {"text", text.text}, {"rect", RectJson(text.rect)}});
  for (const ShownControl& control : Controls())
    buttons.push_back({{"name", control.name},
                       {"caption", control.caption},
                       {"rect", RectJson(control.rect)},
                       {"usable", control.usable}});
  return Json{{"ok", true},
              {"scene", SceneName()},
              {"timeScale", m_app.Engine().TimeScale()},
              {"texts", texts},
              {"buttons", buttons}}
      .dump();
}

// Matches the exact name or tag. Finding nothing is still a success with an empty list, so callers
// must look at the list itself.
std::string Driver::Find(std::string_view what) const {
  Json objects = Json::array();
  engine::Engine& engine = m_app.Engine();
  engine.VisitActive([&](engine::Object& object) {
    if (object.Name() == what || object.Tag() == what) {
      engine::Vec2 at = object.GetTransform().Position();
      objects.push_back({{"name", object.Name()}, {"x", at.x}, {"y", at.y}, {"label", ObjectLabel(object)}});
    }
    return true;
  });
  return Json{{"ok", true}, {"objects", objects}}.dump();
}

std::string Driver::Record() const {
  Json record = Json::object();
  // A name that occurs twice keeps its last value, as these are keys of one JSON object.
  for (auto& [name, value] : RecordProperties(m_app))
    record[name] = value;
  return Json{{"ok", true}, {"record", record}}.dump();
}

std::string Driver::Shot(const std::string& file) {
  // No frame runs here, so a change that draws nothing by itself, such as a new clock time, needs
  // a wait before it can show in the picture.
  if (!m_app.Headless()) return Fail("shot needs the headless host");
  // The last presented frame, with the ad and games-service cards over the game when they show.
  platform::Image image = m_app.Host().Draw().ReadPixels();
  if (!platform::WritePng(image, file)) return Fail("cannot write " + file);
  return Json{{"ok", true}, {"file", file}}.dump();
}

std::string Driver::Stats() {
  // Copied and then cleared, so each report covers the frames since the one before.
  std::vector<double> ms = m_frameMs;
  m_frameMs.clear();
  std::sort(ms.begin(), ms.end());
  // Picks a sample by rank without interpolating: for four samples the median is index 2, the
  // upper of the middle two. With no samples it gives 0.
  auto at = [&](double q) {
    return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  long objects = 0;
  m_app.Engine().VisitActive([&](engine::Object&) { return ++objects, true; });
  Json changes = Json::array();
  for (const SceneChange& change : m_changes)
    changes.push_back({{"from", change.from}, {"to", change.to}, {"ms", change.ms}});
  // A change still waiting for its scene to be drawn is kept apart in m_change, so it appears in a
  // later report.
  m_changes.clear();
  // The frames figure counts the samples kept, which is lower than the number of frames run once
  // the list has been thinned.
  return Json{{"ok", true},
              {"frames", ms.size()},
              {"frameMs", {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", ms.empty() ? 0.0 : ms.back()}}},
              {"objects", objects},
              {"frameCap", m_app.Engine().FrameCap()},
              {"residentMiB", ResidentMiB()},
              {"sceneChanges", changes}}
      .dump();
}

}  // namespace app
