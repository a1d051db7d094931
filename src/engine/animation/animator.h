#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

// The integer parameter that chooses an animator's state.
inline constexpr std::string_view kAnimState = "AnimState";

// A state of an animator: its clip, and the value of "AnimState" that selects it (-1: none, only Play).
struct AnimatorState {
  AnimationClip clip{};
  int animState = -1;
};

// Plays one state at a time. Showing the object restarts the state that "AnimState" selects (else the
// first); setting "AnimState" to another state's value switches to it from its start. It stands still
// while its object is hidden. Tracks write through the ordinary setters, so they end tweens of the same
// properties.
class Animator : public Component {
 public:
  explicit Animator(std::vector<AnimatorState> states = {}, bool unscaled = false)
      : m_states(std::move(states)), m_unscaled(unscaled) {}

  // A shown animator with no state yet starts the first one it is given.
  void AddState(AnimationClip clip, int animState = -1);
  // Real time, so that a paused game's panels still animate.
  void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Switches to the named state from its start; false for an unknown name.
  bool Play(std::string_view state);

  // The current state's name and clip length in seconds (empty and 0 without states).
  const std::string& CurrentState() const;
  float CurrentStateLength() const;
  // Seconds into the current state, wrapped for a looping one.
  float StateTime() const { return m_time; }
  // A state runs that loops or has not reached its length.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnUpdate() override;

 private:
  int Selected() const;
  void Enter(int index);
  void Advance(float dt);
  bool FireEvents(float from, float to, bool inclusive);
  void Sample();

  std::vector<AnimatorState> m_states;
  std::vector<std::pair<std::string, int>> m_integers;
  int m_current = -1;
  float m_time = 0;
  int m_entries = 0;  // counts state entries, so an event that switches state stops the old one's events
  bool m_unscaled;
};

}  // namespace engine
