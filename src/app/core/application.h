#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/core/options.h"
#include "platform/input.h"

namespace platform {
class Host;
class HeadlessHost;
class Clock;
class ManualClock;
class PreferenceStore;
class Ads;
class GamesService;
}  // namespace platform

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace app {

// The whole game on a host: its services, its engine with every system, and the one list of scenes.
// The program runs it in a window on the real clock; the playtest tool and tests run it headless.
class Application {
 public:
  // Null, with one line in error, when it cannot start (no assets, no display, the data folder in use...).
  static std::unique_ptr<Application> Create(const Options& options, std::string& error);
  ~Application();

  // One frame of seconds: events, the ads overlay, the engine's frame, drawing. False once quitting.
  bool Frame(double seconds);
  // Runs in the window until the user quits; returns the exit status.
  int RunLoop();

  engine::Engine& Engine() const { return *m_engine; }
  platform::Host& Host() const { return *m_host; }
  // Only for a headless run.
  platform::HeadlessHost* Headless() const { return m_headless; }
  platform::ManualClock* ManualClock() const { return m_manualClock; }
  platform::PreferenceStore& Preferences() const { return *m_preferences; }
  platform::Ads& Ads() const { return *m_ads; }
  platform::GamesService& Games() const { return *m_games; }
  const Options& GetOptions() const { return m_options; }

 private:
  Application() = default;
  void ReportFirstFrame();
  bool OverlayShown() const;
  void KeepClearOfBanner();
  Options m_options;
  std::unique_ptr<platform::Host> m_host;
  platform::HeadlessHost* m_headless = nullptr;
  std::unique_ptr<platform::Clock> m_clock;
  platform::ManualClock* m_manualClock = nullptr;
  std::unique_ptr<platform::PreferenceStore> m_preferences;
  std::unique_ptr<platform::Ads> m_ads;
  std::unique_ptr<platform::GamesService> m_games;
  std::unique_ptr<engine::Random> m_random;
  std::unique_ptr<engine::Engine> m_engine;
  std::vector<platform::InputEvent> m_events;
  bool m_overlayPause = false;
};

// Registers every scene in build-index order: the one list of scenes.
void RegisterScenes(engine::Engine& engine);

}  // namespace app
