// A host with no window: the same renderer, drawing into a surface in memory, with input pushed in.
#include <SDL2/SDL.h>

#include "platform/backend/audio_devices.h"
#include "platform/backend/blank_renderer.h"
#include "platform/backend/links.h"
#include "platform/backend/sdl_renderer.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {
namespace {

// Replaces each outside effect with something a caller can inspect: events wait in a queue, while
// clipboard text, accepted links and vibrations are recorded in members. The constructor picks one
// of two renderers for the object's whole life.
class Headless final : public HeadlessHost {
 public:
  explicit Headless(const HostConfig& config) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    if (config.drawPixels) {
      OpenSoftwareRenderer(config.size);
    } else {
      // The typed pointer is taken before the move, because m_renderer holds the object as a plain
      // Renderer and Resize needs SetCanvasSize on the concrete type.
      auto blank = std::make_unique<BlankRenderer>(config.size);
      m_blank = blank.get();
      m_renderer = std::move(blank);
    }
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    // A test that wants the real mix asks for SDL's disk driver; otherwise nothing is opened.
    if (config.audio && driver && std::string(driver) == "disk") m_audio = OpenMixerAudio();
    // Sound dereferences m_audio unchecked, so an empty one is filled here, whether the mixer was
    // not wanted or returned nothing.
    if (!m_audio) m_audio = MakeSilentAudio();
  }
  // The order matters: the SdlRenderer was built on m_sdlRenderer, which in turn draws on
  // m_surface, so each goes before what it rests on. Left to the member destructors, m_renderer
  // would outlive the SDL renderer.
  ~Headless() override {
    m_audio.reset();
    m_renderer.reset();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // Events are appended in the order they were pushed, after whatever the caller's vector already
  // holds, and are handed over once.
  void PollEvents(std::vector<InputEvent>& events) override {
    events.insert(events.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
  }
  Renderer& Draw() override { return *m_renderer; }
  Audio& Sound() override { return *m_audio; }
  SizeI OutputPixels() const override { return m_renderer->OutputSize(); }
  bool IsHidden() const override { return false; }
  void SetClipboard(std::string_view text) override { m_clipboard = text; }
  std::string Clipboard() const override { return m_clipboard; }
  // A refused link leaves no record, so OpenedUrls lists accepted ones only, repeats included.
  bool OpenUrl(std::string_view url) override {
    if (!IsOpenableLink(url)) return false;
    m_urls.emplace_back(url);
    return true;
  }
  void Vibrate(int milliseconds) override {
    if (milliseconds > 0) ++m_vibrations;
  }
  void Sleep(double) override {}
  bool IsHeadless() const override { return true; }
  void Push(const InputEvent& event) override { m_pending.push_back(event); }
  // One of the two pointers is null, so one canvas changes. The queued event reaches the
  // application at its next PollEvents, behind input pushed earlier.
  void Resize(SizeI pixels) override {
    if (m_software) m_software->SetCanvasSize(pixels);
    if (m_blank) m_blank->SetCanvasSize(pixels);
    m_pending.push_back({InputEvent::Kind::Resized, 0, 0, 0});
  }
  int VibrationCount() const override { return m_vibrations; }
  std::vector<std::string> OpenedUrls() const override { return m_urls; }

 private:
  // Each side is raised to at least one pixel: a size of 0 by 600 gives a 1 by 600 surface.
  void OpenSoftwareRenderer(SizeI size) {
    // The surface only backs the renderer; frames are drawn into its canvas, which a resize replaces while every
    // texture lives on.
    m_surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.w), std::max(1, size.h), 32, SDL_PIXELFORMAT_ABGR8888);
    m_sdlRenderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (!m_sdlRenderer) LogError(std::string("cannot draw off screen: ") + SDL_GetError());
    // SDL's default for fills is to overwrite; blending lets a translucent fill show what lies
    // beneath.
    SDL_SetRenderDrawBlendMode(m_sdlRenderer, SDL_BLENDMODE_BLEND);
    auto renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, nullptr);
    m_software = renderer.get();
    m_renderer = std::move(renderer);
  }

  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_sdlRenderer = nullptr;
  std::unique_ptr<Renderer> m_renderer;
  SdlRenderer* m_software = nullptr;  // one of these two is the renderer
  BlankRenderer* m_blank = nullptr;
  std::unique_ptr<Audio> m_audio;
  std::vector<InputEvent> m_pending;
  std::vector<std::string> m_urls;
  std::string m_clipboard;
  int m_vibrations = 0;
};

}  // namespace

std::unique_ptr<HeadlessHost> MakeHeadlessHost(const HostConfig& config) {
  return std::make_unique<Headless>(config);
}

}  // namespace platform
