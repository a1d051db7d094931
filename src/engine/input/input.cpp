/*
 * Turns a frame's window events into the flags that components poll. Held state, a queued release
 * and the step's press carry over between frames; down, up, back and wheel start afresh.
 */
#include "engine/input/input.h"

namespace engine {

void Input::BeginFrame(const std::vector<platform::InputEvent>& events, const Viewport& viewport, int sceneGeneration,
                       float timeScale) {
  using Kind = platform::InputEvent::Kind;
  m_down = false;
  m_up = false;
  m_back = false;
  m_wheel = 0;
  if (m_queuedUp) {  // a press and release in one frame: the release shows one frame later
    m_queuedUp = false;
    m_up = true;
    m_held = false;
  }
  for (const platform::InputEvent& event : events) {
    Vec2 at = viewport.PixelToReference({event.x, event.y});
    switch (event.kind) {
      case Kind::PointerDown:
        // After a press and release in one frame, m_held stays set until the next, so a second
        // press in that frame is dropped.
        if (m_held || m_down) break;
        m_position = at;
        m_down = true;
        m_held = true;
        m_pressScene = sceneGeneration;
        // Stays set across frames until EndPhysicsStep, so a frame without a step does not lose
        // the press.
        m_downForStep = timeScale > 0;
        m_pressTakenByUi = false;
        break;
      case Kind::PointerMove:
        m_position = at;
        break;
      case Kind::PointerUp:
        if (!m_held) break;
        m_position = at;
        if (m_pressScene != sceneGeneration) {  // the press belonged to a scene that is gone
          m_held = false;
          break;
        }
        if (m_down) {
          m_queuedUp = true;
        } else {
          m_up = true;
          m_held = false;
        }
        break;
      case Kind::Wheel:
        m_wheel += event.dy;
        break;
      case Kind::BackKey:
        m_back = true;
        break;
      default:
        break;
    }
  }
}

// Leaves m_up alone; a real release arriving later is ignored because m_held is false.
void Input::CancelPress() {
  m_held = false;
  m_down = false;
  m_queuedUp = false;
  m_downForStep = false;
}

}  // namespace engine
