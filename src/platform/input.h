#pragma once
#include <cstdint>

namespace platform {

// What the host saw since the last frame, in window pixels, y down.
struct InputEvent {
  enum class Kind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,    // dy lines, positive away from the user
    BackKey,  // pressed; Escape on the desktop
    Pause,    // minimised, lost focus: the application pause begins
    Resume,   // the application pause ends
    Resized,  // the window's pixels changed
    Quit,     // the user closed the window
  };
  Kind kind = Kind::PointerMove;
  float x = 0;
  float y = 0;
  float dy = 0;
};

}  // namespace platform
