#pragma once
#include <vector>

#include "engine/input/viewport.h"
#include "engine/support/math.h"
#include "platform/input.h"

namespace engine {

// The pointer and the back key as components read them. Positions are on the reference screen
// (720 units wide, y up), so a gesture means the same in any window.
class Input {
 public:
  // Pressed since the last frame: true in exactly one frame's hooks.
  bool PointerDown() const { return m_down; }
  // Released since the last frame.
  bool PointerUp() const { return m_up; }
  bool PointerHeld() const { return m_held; }
  Vec2 PointerPosition() const { return m_position; }
  // Pressed since the last physics step: true in exactly one step; a press made at time scale 0 never is.
  bool PointerDownInStep() const { return m_downForStep; }
  bool BackPressed() const { return m_back; }
  // Lines scrolled this frame, positive away from the user.
  float Wheel() const { return m_wheel; }
  // Whether the pointer is over an interface element that takes it, and whether that element took the
  // current press.
  bool IsPointerOverUi() const { return m_overUi; }
  bool PressTakenByUi() const { return m_pressTakenByUi; }

  // Engine internals.
  void BeginFrame(const std::vector<platform::InputEvent>& events, const Viewport& viewport, int sceneGeneration,
                  float timeScale);
  void EndPhysicsStep() { m_downForStep = false; }
  void SetOverUi(bool over) { m_overUi = over; }
  void SetPressTakenByUi(bool taken) { m_pressTakenByUi = taken; }
  // A synthetic release, so that nothing stays pressed across an application pause.
  void CancelPress();
  // Stored release that the next frame reports, after a same-frame press.
  bool HasQueuedRelease() const { return m_queuedUp; }

 private:
  Vec2 m_position;
  bool m_down = false;
  bool m_up = false;
  bool m_held = false;
  bool m_queuedUp = false;
  bool m_downForStep = false;
  bool m_back = false;
  bool m_overUi = false;
  bool m_pressTakenByUi = false;
  float m_wheel = 0;
  int m_pressScene = -1;
};

}  // namespace engine
