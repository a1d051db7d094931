// The real window host on SDL's dummy video driver: events are pushed into SDL's own queue, as the system would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so this must come before the host is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // whatever display this runs beside
    host = MakeWindowHost({.title = "Pentacade test", .size = {540, 960}, .audio = false}, error);
    ASSERT_TRUE(host) << error;
    Poll();  // whatever SDL says of a new window
  }

  std::vector<InputEvent> Poll() {
    std::vector<InputEvent> events;
    host->PollEvents(events);
    return events;
  }
  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. A failed
  // assertion here returns from Push alone, and the calling test runs on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // Motion and button events use different members of the SDL_Event union, so the type decides
  // which one is filled. Passing SDL_TOUCH_MOUSEID as the mouse id marks an event as made from a
  // touch.
  static void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x, event.motion.y = y, event.motion.which = which;
    } else {
      event.button.x = x, event.button.y = y, event.button.which = which, event.button.button = button;
    }
    Push(event);
  }
  // Finger positions are fractions of the window from 0 to 1, not pixels: in a 540 by 960 window,
  // 0.5 and 0.25 mean 270 and 240.
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger, event.tfinger.x = x, event.tfinger.y = y;
    Push(event);
  }
  static void WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    Push(event);
  }
  static void Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key, event.key.repeat = repeat;
    Push(event);
  }
  // Reduces events to their kinds, so that a test can compare the whole sequence at once, where an
  // extra, missing or reordered event fails.
  static std::vector<Kind> Kinds(const std::vector<InputEvent>& events) {
    std::vector<Kind> kinds;
    kinds.reserve(events.size());
    for (const InputEvent& event : events)
      kinds.push_back(event.kind);
    return kinds;
  }

  std::string error;
  std::unique_ptr<Host> host;
};

TEST_F(Window, OpensPortraitAtItsPointSize) {
  EXPECT_EQ(host->OutputPixels().w, 540);
  EXPECT_EQ(host->OutputPixels().h, 960);
  EXPECT_FALSE(host->IsHeadless());
  EXPECT_FALSE(host->IsHidden());
}

TEST_F(Window, MouseAndTouchAreOnePointerAndSdlsCopiesOfTouchesAreDropped) {
  Mouse(SDL_MOUSEMOTION, 10, 20);
  Mouse(SDL_MOUSEBUTTONDOWN, 11, 21);
  Mouse(SDL_MOUSEBUTTONUP, 11, 21);
  Mouse(SDL_MOUSEBUTTONDOWN, 11, 21, 0, SDL_BUTTON_RIGHT);  // only the main button presses
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
  Mouse(SDL_MOUSEMOTION, 271, 241, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger while the first is down
  Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID);
  std::vector<InputEvent> events = Poll();
  // Thirteen events go in and six come out: the left button's move, press and release, then finger
  // 7's press, move and release. The assertion is fatal because the checks below index into the
  // list.
  ASSERT_EQ(Kinds(events), (std::vector<Kind>{Kind::PointerMove, Kind::PointerDown, Kind::PointerUp, Kind::PointerDown,
                                              Kind::PointerMove, Kind::PointerUp}));
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[0].y, 20);
  EXPECT_EQ(events[3].x, 270);  // a finger's place is a share of the window
  EXPECT_EQ(events[3].y, 240);
  EXPECT_EQ(events[5].y, 480);
}

TEST_F(Window, EscapeIsTheBackKeyOncePerPress) {
  Key(SDLK_ESCAPE);
  Key(SDLK_ESCAPE, 1);  // held: the system repeats it
  Key(SDLK_SPACE);
  Key(SDLK_AC_BACK);
  // One comes from the first Escape and one from the system's back key; the repeat and the space
  // bar add nothing.
  EXPECT_EQ(Kinds(Poll()), (std::vector<Kind>{Kind::BackKey, Kind::BackKey}));
}

TEST_F(Window, MinimisingAndLosingFocusAreOnePauseThatEndsWhenBothAreOver) {
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // Two causes overlap, yet only the first raises Pause. Restoring the window then clears one of
  // them, so Resume has to wait for the focus.
  EXPECT_EQ(Kinds(Poll()), std::vector<Kind>{Kind::Pause});
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(Poll().empty());  // shown again but still not in focus
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  EXPECT_EQ(Kinds(Poll()), (std::vector<Kind>{Kind::Resume, Kind::PointerDown}));

  // A finger down when the pause began never sends its release; the next touch is the pointer again.
  Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Finger(SDL_FINGERDOWN, 4, 0.2f, 0.2f);
  EXPECT_EQ(Kinds(Poll()), (std::vector<Kind>{Kind::PointerDown, Kind::Pause, Kind::Resume, Kind::PointerDown}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_EQ(Kinds(Poll()), std::vector<Kind>{Kind::Quit});
}

TEST_F(Window, ShowsItsLastPictureAgainWhenNothingNewIsDrawn) {
  Renderer& draw = host->Draw();
  draw.Clear({200, 10, 20, 255});
  draw.Present();
  draw.Present();  // a paused frame: nothing drawn, the picture stays
  SDL_Window* window = SDL_GetWindowFromID(1);
  // The host gives no SDL window to the test, so ids up to 63 are tried until the title matches
  // the one set in SetUp.
  for (Uint32 id = 1; id < 64 && (!window || SDL_GetWindowTitle(window) != std::string("Pentacade test")); ++id)
    window = SDL_GetWindowFromID(id);
  ASSERT_TRUE(window);
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  ASSERT_TRUE(screen);
  // The pitch is a row's length in bytes, so dividing by 4 gives pixels per row, which holds for a
  // surface of 32-bit pixels. The index then lands on row 100, column 100.
  Uint32 pixel = static_cast<Uint32*>(screen->pixels)[screen->pitch / 4 * 100 + 100];
  Uint8 r = 0, g = 0, b = 0;
  // Decoding through the surface's own format keeps the check independent of its channel order.
  SDL_GetRGB(pixel, screen->format, &r, &g, &b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 10);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(PixelAt(draw.ReadPixels(), 100, 100), (std::array<int, 4>{200, 10, 20, 255}));

  // Resized, the drawing area follows the window at once and says so.
  SDL_SetWindowSize(window, 600, 1000);
  std::vector<InputEvent> events = Poll();
  ASSERT_FALSE(events.empty());
  // Only the last event is checked, as a resize may bring others before it.
  EXPECT_EQ(events.back().kind, Kind::Resized);
  EXPECT_EQ(host->OutputPixels().w, 600);
  EXPECT_EQ(host->OutputPixels().h, 1000);
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 500);
  // A press at 300 still reads 300, so pointer positions are not scaled from the old width of 540
  // to the new 600.
  EXPECT_EQ(Poll()[0].x, 300);
}

TEST_F(Window, RefusesLinksThatAreNotPlainHttps) {
  // The list covers other schemes, https with no host name, and a line break followed by more text
  // after a valid address.
  for (const char* link : {"http://example.org", "file:///etc/passwd", "https://", "https:///path",
                           "https://example.org/\n--option", "javascript:alert(1)"})
    EXPECT_FALSE(host->OpenUrl(link)) << link;
}

// A plain TEST, because the fixture's SetUp would select the dummy driver and a host would then
// open without a display.
TEST(WindowHost, WithNoDisplayGivesOneClearLineAndNoHost) {
  std::string saved[3];
  const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  for (int i = 0; i < 3; ++i) {
    // The value is copied before unsetenv, after which the pointer may no longer be valid.
    if (const char* value = std::getenv(names[i])) saved[i] = value;
    unsetenv(names[i]);
  }
  std::string error;
  // EXPECT rather than ASSERT, here and below: a fatal failure would return before the loop that
  // puts the environment back for later tests in this process.
  EXPECT_FALSE(MakeWindowHost({}, error));
  EXPECT_NE(error.find("no display"), std::string::npos);
  EXPECT_EQ(error.find('\n'), std::string::npos);
  for (int i = 0; i < 3; ++i)
    if (!saved[i].empty()) setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
}  // namespace platform
