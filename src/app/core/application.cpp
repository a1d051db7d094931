#include "app/core/application.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/animation/tween_system.h"
#include "engine/audio/audio_library.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/render/side_bands.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "engine/ui/ui_system.h"
#include "framework/core/context.h"
#include "hub_services/protected_prefs.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/stand_ins.h"
#include "platform/text.h"

namespace app {
namespace {

std::string OpenErrorLine(const platform::OpenResult& result, const std::string& folder) {
  switch (result.error) {
    case platform::OpenError::FolderUnwritable:
      return fmt::format("pentacade: cannot write to the data folder {}", folder);
    case platform::OpenError::InUseByAnotherCopy:
      return fmt::format("pentacade: another copy is already running on {}", folder);
    default:
      return fmt::format("pentacade: cannot open the saved progress in {}: {}", folder, result.message);
  }
}

void AddSystems(engine::Engine& engine) {
  engine.AddSystem<engine::SpriteLibrary>(engine);
  // The night's stars in the bands of a wide window, as on every screen's own ground, before anything else draws.
  engine.AddSystem<engine::SideBands>("common/night_tile", 512.0f);
  engine.AddSystem<engine::AudioLibrary>(engine);
  engine.AddSystem<engine::PhysicsSystem>();
  engine.AddSystem<engine::TweenSystem>();
  engine.AddSystem<engine::RenderSystem>();
  engine.AddSystem<engine::UiSystem>(engine);  // after the world, so the interface is drawn over it
}

}  // namespace

std::unique_ptr<Application> Application::Create(const Options& options, std::string& error) {
  auto app = std::unique_ptr<Application>(new Application());
  app->m_options = options;
  Options& o = app->m_options;
  platform::SetConsoleVerbose(o.verbose);
  if (o.assetFolder.empty()) o.assetFolder = FindAssetFolder("");
  std::error_code fsError;
  if (o.assetFolder.empty() || !std::filesystem::is_regular_file(o.assetFolder + "/settings.json", fsError)) {
    error = "pentacade: cannot find the game's assets (settings.json)";
    return nullptr;
  }
  if (o.dataFolder.empty()) o.dataFolder = DefaultDataFolder();
  platform::OpenResult opened = platform::OpenPreferenceFile(o.dataFolder);
  if (!opened.store) {
    error = OpenErrorLine(opened, o.dataFolder);
    return nullptr;
  }
  app->m_preferences = std::move(opened.store);

  platform::WarmFontsInBackground();  // while the window opens
  platform::HostConfig config;
  config.size = o.size;
  config.drawPixels = o.drawPixels;
  if (o.headless) {
    auto headless = platform::MakeHeadlessHost(config);
    app->m_headless = headless.get();
    app->m_host = std::move(headless);
  } else {
    std::string hostError;
    app->m_host = platform::MakeWindowHost(config, hostError);
    if (!app->m_host) {
      error = "pentacade: " + hostError;
      return nullptr;
    }
  }
  if (o.localTicks || o.headless) {
    auto manual = std::make_unique<platform::ManualClock>(o.localTicks.value_or(0));
    app->m_manualClock = manual.get();
    app->m_clock = std::move(manual);
  } else {
    app->m_clock = platform::MakeSystemClock();
  }
  std::uint64_t seed = o.seed ? o.seed : static_cast<std::uint64_t>(app->m_clock->UtcTicks());
  app->m_random = std::make_unique<engine::Random>(seed);
  app->m_ads = platform::MakeStandInAds();
  app->m_games = platform::MakeLocalGamesService();

  engine::Services services;
  services.host = app->m_host.get();
  services.clock = app->m_clock.get();
  services.preferences = app->m_preferences.get();
  services.ads = app->m_ads.get();
  services.games = app->m_games.get();
  services.random = app->m_random.get();
  services.language = platform::SystemLanguage();
  services.assetRoot = o.assetFolder;
  services.dataFolder = o.dataFolder;
  app->m_engine = std::make_unique<engine::Engine>(services);
  app->m_engine->CommitAfterPresent(true);
  AddSystems(*app->m_engine);
  RegisterScenes(*app->m_engine);
  app->m_engine->StartWith(0);
  return app;
}

Application::~Application() {
  const engine::Engine* ending = m_engine.get();
  m_engine.reset();
  // The framework's services stay bound to the engine Ricochet last ran in; a later Application in this
  // process would otherwise read the clock and store of one that is gone.
  if (ending && QIB::Sys::Context::Engine() == ending) QIB::Sys::Context::Unbind();
  if (m_preferences) {
    hub_services::ProtectedPrefs::Unbind(*m_preferences);
    m_preferences->Commit();
  }
}

bool Application::Frame(double seconds) {
  m_events.clear();
  m_host->PollEvents(m_events);
  KeepClearOfBanner();
  if (OverlayShown() || m_overlayPause) {
    // A full-screen ad or the games service's screen takes every input and holds the game as an
    // application pause; the game's last picture stays beneath it.
    bool pressed = false, back = false;
    platform::Vec2 at;
    for (const platform::InputEvent& event : m_events) {
      if (event.kind == platform::InputEvent::Kind::PointerDown) pressed = true, at = {event.x, event.y};
      if (event.kind == platform::InputEvent::Kind::BackKey) back = true;
      if (event.kind == platform::InputEvent::Kind::Quit) m_engine->Quit();
    }
    if (!m_overlayPause) {
      m_overlayPause = true;
      m_engine->SetApplicationPaused(true);
    }
    if (m_ads->IsShowingFullScreen()) {
      m_ads->Update(seconds, pressed, at);
    } else {
      m_games->Update(pressed, back);
    }
    if (!OverlayShown()) {
      m_overlayPause = false;
      m_engine->SetApplicationPaused(false);
    }
    m_engine->Redraw();
  } else {
    m_ads->Update(seconds, false, {});
    if (!m_engine->RunFrame(seconds, m_events)) return false;
  }
  if (!m_host->IsHidden() && m_engine->DrewLastFrame()) {
    m_ads->DrawOverlay(m_host->Draw());
    m_games->DrawOverlay(m_host->Draw());
    m_host->Draw().Present();
    ReportFirstFrame();
  }
  m_engine->CommitPreferences();
  return !m_engine->QuitRequested();
}

// The banner is drawn over the window, so the game is laid out in what is left of it: a banner that comes or
// goes moves the screens at the next frame, and nothing the player must reach lies beneath it.
void Application::KeepClearOfBanner() {
  platform::SizeI output = m_host->OutputPixels();
  platform::RectF banner = m_ads->BannerArea(output);
  float top = 0, bottom = 0;
  if (banner.h > 0) (banner.y <= 0 ? top : bottom) = banner.h;
  m_engine->SetCoveredEdges(top, bottom);
}

bool Application::OverlayShown() const {
  return m_ads->IsShowingFullScreen() || m_games->IsShowing();
}

void Application::ReportFirstFrame() {
  // The launch benchmark asks for this: how long until the named scene showed, and what it cost in memory.
  static const char* wanted = std::getenv("PENTACADE_EXIT_AFTER_FIRST_FRAME_OF");
  if (!wanted || m_engine->LastDrawnScene() != wanted) return;
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("shown %ld.%09ld\nresident %.1f MiB\n", static_cast<long>(now.tv_sec), now.tv_nsec,
              static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0));
  std::fflush(stdout);
  m_engine->Quit();
}

int Application::RunLoop() {
  double last = m_clock->MonotonicSeconds();
  while (true) {
    double start = m_clock->MonotonicSeconds();
    if (!Frame(start - last)) break;
    last = start;
    // Keep to the frame cap: sleep for what is left of this frame's share of a second. A frame that
    // changed scene has drawn the old one; the new one is shown at once.
    if (!m_engine->SceneChangedLastFrame())
      m_host->Sleep(start + 1.0 / m_engine->FrameCap() - m_clock->MonotonicSeconds());
  }
  return 0;
}

}  // namespace app
