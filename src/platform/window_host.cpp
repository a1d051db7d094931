// The desktop window: a resizable, HiDPI-aware portrait window, mouse and touch as one pointer, Escape as the back key.
#include <SDL2/SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/backend/audio_devices.h"
#include "platform/backend/links.h"
#include "platform/backend/sdl_renderer.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// Owns the SDL window, the SDL renderer and the audio handed to it, and shuts SDL down when it
// goes. Pointer state (m_finger, m_pointer) and pause state (m_minimised, m_focused, m_paused)
// carry over from one PollEvents call to the next.
class WindowHost final : public Host {
 public:
  WindowHost(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<Audio> audio)
      : m_window(window), m_sdlRenderer(renderer), m_renderer(renderer, window), m_audio(std::move(audio)) {
    OpenHaptic();
  }
  ~WindowHost() override {
    // Members are destroyed after this body has run, when SDL is already shut down, so the audio
    // is released and the renderer drops its holdings here, while SDL still runs.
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
    // Asks SDL for the current flags, so unlike the pause state this ignores focus: a visible
    // window behind another one is not hidden.
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }
  void SetClipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
  std::string Clipboard() const override {
    // SDL hands over an allocated string that must go back through SDL_free, hence the copy. The
    // null test matters because a std::string cannot be built from null.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
  }
  bool OpenUrl(std::string_view url) override {
    // The check comes before SDL sees the address, and a refusal looks to the caller like a failed
    // open. SDL_OpenURL itself returns 0 on success.
    if (!IsOpenableLink(url)) {
      LogWarning("refused to open a link that is not a plain https address");
      return false;
    }
    return SDL_OpenURL(std::string(url).c_str()) == 0;
  }
  void Vibrate(int milliseconds) override {
    // Plays at half strength. Without a rumble device this does nothing, and the test for a
    // positive time keeps a negative one from turning into a huge unsigned duration.
    if (m_haptic && milliseconds > 0) SDL_HapticRumblePlay(m_haptic, 0.5f, static_cast<Uint32>(milliseconds));
  }
  void Sleep(double seconds) override {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  bool IsHeadless() const override { return false; }

 private:
  void OpenHaptic() {
    if (SDL_NumHaptics() <= 0) return;
    m_haptic = SDL_HapticOpen(0);
    // A device that cannot rumble is closed again, so a non-null m_haptic always means one that
    // Vibrate can use.
    if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
      SDL_HapticClose(m_haptic);
      m_haptic = nullptr;
    }
  }
  // Window points to drawing pixels, which differ on a HiDPI screen.
  Vec2 ToPixels(float x, float y) const {
    // The starting values and the max below keep the division from meeting zero. With a window 400
    // points wide and 800 pixels of output, x = 100 becomes 200.
    int w = 1, h = 1;
    SDL_GetWindowSize(m_window, &w, &h);
    SizeI pixels = OutputPixels();
    return {x * static_cast<float>(pixels.w) / static_cast<float>(std::max(1, w)),
            y * static_cast<float>(pixels.h) / static_cast<float>(std::max(1, h))};
  }
  void Pointer(Kind kind, Vec2 at, std::vector<InputEvent>& events) {
    // Kept for the wheel, whose event is sent at the last known pointer position.
    m_pointer = at;
    events.push_back({kind, at.x, at.y, 0});
  }
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
      case SDL_QUIT:
        events.push_back({Kind::Quit, 0, 0, 0});
        break;
      case SDL_KEYDOWN:
        // Key repeats are skipped, so holding the key down goes back once, not many times.
        if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && !event.key.repeat)
          events.push_back({Kind::BackKey, 0, 0, 0});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL's copy of a touch is dropped: the touch itself comes as a finger.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), events);
        break;
      case SDL_MOUSEMOTION:
        // While a finger is the pointer, mouse movement is dropped, or the pointer would jump
        // between the two.
        if (event.motion.which == SDL_TOUCH_MOUSEID || m_finger) break;
        Pointer(Kind::PointerMove, ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                events);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        Finger(event.type, event.tfinger, events);
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        float dy = event.wheel.preciseY;
        // SDL reports the opposite sign when the system flips the scroll direction; negating it
        // gives the same meaning on both settings.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        events.push_back({Kind::Wheel, m_pointer.x, m_pointer.y, dy});
        break;
      }
      case SDL_WINDOWEVENT:
        Window(event.window.event, events);
        break;
      default:
        break;
    }
  }
  // One finger is the pointer; others that land while it is down are ignored, as a second mouse would be.
  void Finger(Uint32 type, const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& events) {
    // Only the finger that claimed m_finger gets past this test. One that landed while another was
    // down stays ignored even after the first lifts, until it is lifted and put down again.
    if (type == SDL_FINGERDOWN) {
      if (m_finger) return;
      m_finger = finger.fingerId;
    } else if (!m_finger || *m_finger != finger.fingerId) {
      return;
    }
    SizeI pixels = OutputPixels();
    // SDL gives finger positions as fractions of the window, so they scale straight to pixels
    // without ToPixels: 0.25 of 800 pixels is 200.
    Vec2 at{finger.x * static_cast<float>(pixels.w), finger.y * static_cast<float>(pixels.h)};
    Pointer(type == SDL_FINGERDOWN ? Kind::PointerDown
            : type == SDL_FINGERUP ? Kind::PointerUp
                                   : Kind::PointerMove,
            at, events);
    if (type == SDL_FINGERUP) m_finger.reset();
  }
  // Minimised or out of focus is one application pause; it ends when the window is both back and in focus.
  void Window(Uint8 what, std::vector<InputEvent>& events) {
    switch (what) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        m_minimised = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        m_minimised = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        m_focused = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_focused = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The renderer follows the new size before the event is queued. Size has no part in
        // pausing, so this case returns early.
        m_renderer.FollowWindow();
        events.push_back({Kind::Resized, 0, 0, 0});
        return;
      default:
        return;
    }
    // Minimising may bring both a minimise and a focus loss. The first sends Pause and the second
    // finds the state unchanged, so events stay paired; Resume waits until both conditions have
    // cleared.
    bool paused = m_minimised || !m_focused;
    if (paused == m_paused) return;
    m_paused = paused;
    // No PointerUp is sent for the dropped finger, and a late release or movement of it is ignored
    // by Finger.
    if (paused) m_finger.reset();  // its release will never come
    events.push_back({paused ? Kind::Pause : Kind::Resume, 0, 0, 0});
  }

  SDL_Window* m_window;
  SDL_Renderer* m_sdlRenderer;
  SdlRenderer m_renderer;
  std::unique_ptr<Audio> m_audio;
  SDL_Haptic* m_haptic = nullptr;
  // The finger acting as the pointer; empty when none is.
  std::optional<SDL_FingerID> m_finger;
  Vec2 m_pointer;
  bool m_minimised = false;
  // Starts true, so the first focus gain after opening changes nothing and sends no Resume.
  bool m_focused = true;
  bool m_paused = false;
};

// A variable that is set but empty counts as unset. Naming a driver in SDL_VIDEODRIVER is enough,
// even with no display variable.
bool HasDisplay() {
  auto set = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

// Each failure fills error, undoes what was opened before it and returns null; on success the
// returned host owns everything.
std::unique_ptr<Host> MakeWindowHost(const HostConfig& config, std::string& error) {
  if (!HasDisplay()) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  // Makes SDL produce mouse events from touches too, marked SDL_TOUCH_MOUSEID, which is the mark
  // Translate filters on.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The result is not checked because vibration is optional: the window opens with or without it.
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
    // Software drawing is slower but lets the window open on a machine without a usable graphics
    // driver.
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
  // Audio that is switched off or fails to open is replaced by a silent one, since Sound()
  // dereferences m_audio without a test.
  if (!audio) audio = MakeSilentAudio();
  return std::make_unique<WindowHost>(window, renderer, std::move(audio));
}

}  // namespace platform
