// The desktop window: a resizable, HiDPI-aware portrait window, mouse and touch as one pointer, Escape as the back key.
#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "platform/backend/audio_devices.h"
#include "platform/backend/sdl_renderer.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {
namespace {

class WindowHost final : public Host {
 public:
  WindowHost(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<Audio> audio)
      : m_window(window), m_sdlRenderer(renderer), m_renderer(renderer), m_audio(std::move(audio)) {
    if (SDL_NumHaptics() > 0) {
      m_haptic = SDL_HapticOpen(0);
      if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
        SDL_HapticClose(m_haptic);
        m_haptic = nullptr;
      }
    }
  }
  ~WindowHost() override {
    m_audio.reset();
    m_renderer.DropAll();
    if (m_haptic) SDL_HapticClose(m_haptic);
    SDL_DestroyRenderer(m_sdlRenderer);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
  }

  void PollEvents(std::vector<InputEvent>& events) override {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      Translate(event, events);
  }
  Renderer& Draw() override { return m_renderer; }
  Audio& Sound() override { return *m_audio; }
  SizeI OutputPixels() const override { return m_renderer.OutputSize(); }
  bool IsHidden() const override {
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }
  void SetClipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
  std::string Clipboard() const override {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
  }
  bool OpenUrl(std::string_view url) override {
    if (!url.starts_with("https://")) return false;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
  }
  void Vibrate(int milliseconds) override {
    if (m_haptic) SDL_HapticRumblePlay(m_haptic, 0.5f, static_cast<Uint32>(milliseconds));
  }
  void Sleep(double seconds) override {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  bool IsHeadless() const override { return false; }

 private:
  void Pointer(InputEvent::Kind kind, float x, float y, std::vector<InputEvent>& events) {
    events.push_back({kind, x, y, 0});
  }
  // Window points to drawing pixels, which differ on a HiDPI screen.
  void ToPixels(float& x, float& y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(m_window, &w, &h);
    SizeI pixels = OutputPixels();
    x *= static_cast<float>(pixels.w) / static_cast<float>(w);
    y *= static_cast<float>(pixels.h) / static_cast<float>(h);
  }
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
      case SDL_QUIT:
        events.push_back({Kind::Quit, 0, 0, 0});
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          if (!event.key.repeat) events.push_back({Kind::BackKey, 0, 0, 0});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        if (event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                          : event.button.which == SDL_TOUCH_MOUSEID)
          break;  // SDL's copy of a touch; the touch itself is handled below
        if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) break;
        float x = static_cast<float>(event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x);
        float y = static_cast<float>(event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y);
        ToPixels(x, y);
        Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown
                : event.type == SDL_MOUSEBUTTONUP ? Kind::PointerUp
                                                  : Kind::PointerMove,
                x, y, events);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        SizeI pixels = OutputPixels();
        float x = event.tfinger.x * static_cast<float>(pixels.w), y = event.tfinger.y * static_cast<float>(pixels.h);
        Pointer(event.type == SDL_FINGERDOWN ? Kind::PointerDown
                : event.type == SDL_FINGERUP ? Kind::PointerUp
                                             : Kind::PointerMove,
                x, y, events);
        break;
      }
      case SDL_MOUSEWHEEL:
        events.push_back({Kind::Wheel, 0, 0, static_cast<float>(event.wheel.y)});
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            events.push_back({Kind::Pause, 0, 0, 0});
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({Kind::Resume, 0, 0, 0});
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.push_back({Kind::Resized, 0, 0, 0});
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }

  SDL_Window* m_window;
  SDL_Renderer* m_sdlRenderer;
  SdlRenderer m_renderer;
  std::unique_ptr<Audio> m_audio;
  SDL_Haptic* m_haptic = nullptr;
};

}  // namespace

std::unique_ptr<Host> MakeWindowHost(const HostConfig& config, std::string& error) {
  auto set = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_InitSubSystem(SDL_INIT_HAPTIC);
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.size.w, config.size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 270, 480);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    LogInfo("no accelerated renderer; drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::unique_ptr<Audio> audio = config.audio ? OpenMixerAudio() : nullptr;
  if (!audio) audio = MakeSilentAudio();
  return std::make_unique<WindowHost>(window, renderer, std::move(audio));
}

}  // namespace platform
