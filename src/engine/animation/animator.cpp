/*
 * Runs keyed clips on an object tree: one state is current, and each update moves its time on,
 * fires the events passed and writes its tracks. States are entered by Play, by SetInteger or when
 * the object is shown, all through Enter, which resets the time, counts the entry and samples at
 * once. FireEvents compares that count around each event, so Advance stops as soon as a callback
 * has entered a state and leaves the new state's time alone.
 */
#include "engine/animation/animator.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

}  // namespace

AnimationTrack PositionTrack(std::vector<Keyframe<Vec2>> keys, std::string path) {
  return MakeTrack<Vec2>(
      std::move(path),
      [](Object& object, Vec2 place) {
        if (object.Rect())
          object.Rect()->SetAnchoredPosition(place);
        else
          object.GetTransform().SetLocalPosition(place);
      },
      std::move(keys));
}

AnimationTrack ScaleTrack(std::vector<Keyframe<Vec2>> keys, std::string path) {
  return MakeTrack<Vec2>(
      std::move(path), [](Object& object, Vec2 scale) { object.GetTransform().SetLocalScale(scale); }, std::move(keys));
}

AnimationTrack RotationTrack(std::vector<Keyframe<float>> keys, std::string path) {
  return MakeTrack<float>(
      std::move(path), [](Object& object, float degrees) { object.GetTransform().SetLocalRotation(degrees); },
      std::move(keys));
}

void Animator::AddState(AnimationClip clip, int animState) {
  m_states.push_back({std::move(clip), animState});
  if (m_current < 0 && EnabledHookDone()) OnEnable();
}

void Animator::SetInteger(std::string_view name, int value) {
  bool found = false;
  for (auto& [key, stored] : m_integers)
    if (key == name) {
      // An unchanged value ends here, so setting it every frame does not restart the clip. For the
      // same reason, it does not bring the selected state back after Play has moved to another.
      if (stored == value) return;
      stored = value;
      found = true;
    }
  if (!found) m_integers.emplace_back(std::string(name), value);
  if (name != kAnimState || !EnabledHookDone()) return;  // a hidden animator picks its state when shown
  int selected = Selected();
  if (selected >= 0 && selected != m_current) Enter(selected);
}

int Animator::GetInteger(std::string_view name) const {
  for (const auto& [key, value] : m_integers)
    if (key == name) return value;
  return 0;
}

bool Animator::Play(std::string_view state) {
  for (size_t i = 0; i < m_states.size(); ++i)
    if (m_states[i].clip.name == state) {
      Enter(static_cast<int>(i));
      return true;
    }
  return false;
}

const std::string& Animator::CurrentState() const {
  return m_current >= 0 ? m_states[static_cast<size_t>(m_current)].clip.name : kNoState;
}

float Animator::CurrentStateLength() const {
  return m_current >= 0 ? m_states[static_cast<size_t>(m_current)].clip.length : 0;
}

bool Animator::IsPlaying() const {
  if (m_current < 0) return false;
  const AnimationClip& clip = m_states[static_cast<size_t>(m_current)].clip;
  return clip.loop || m_time < clip.length;
}

int Animator::Selected() const {
  int value = GetInteger(kAnimState);
  // The first match wins when states share a value. An unset parameter reads as 0, so a state with
  // animState 0 is selected by default.
  for (size_t i = 0; i < m_states.size(); ++i)
    if (m_states[i].animState >= 0 && m_states[i].animState == value) return static_cast<int>(i);
  return -1;
}

void Animator::OnEnable() {
  int selected = Selected();
  if (selected < 0 && !m_states.empty()) selected = 0;
  if (selected >= 0) Enter(selected);
}

void Animator::OnUpdate() {
  const Time& time = GetEngine().GetTime();
  Advance(m_unscaled ? time.unscaledDeltaTime : time.deltaTime);
}

void Animator::Enter(int index) {
  m_current = index;
  m_time = 0;
  ++m_entries;
  Sample();
}

void Animator::Advance(float dt) {
  if (m_current < 0 || dt <= 0) return;
  const AnimationClip& clip = m_states[static_cast<size_t>(m_current)].clip;
  float from = m_time;
  if (!clip.loop) {
    if (from >= clip.length) return;
    // Time stops at the length, and only the step that gets there includes events placed exactly
    // at the end.
    m_time = from + dt >= clip.length ? clip.length : from + dt;
    if (!FireEvents(from, m_time, m_time >= clip.length)) return;
  } else if (clip.length <= 0) {
    return;
  } else {
    // With length 1, from 0.9 and dt 1.3, to is 2.2: events fire over 0.9 to 1, 0 to 1 and 0 to
    // 0.2, and the time ends at 0.2.
    float to = from + dt;
    // A long frame may pass the end more than once; each pass fires its events.
    while (to >= clip.length) {
      if (!FireEvents(from, clip.length, false)) return;
      from = 0;
      to -= clip.length;
    }
    m_time = to;
    if (!FireEvents(from, to, false)) return;
  }
  Sample();
}

bool Animator::FireEvents(float from, float to, bool inclusive) {
  int entries = m_entries;
  auto& events = m_states[static_cast<size_t>(m_current)].clip.events;
  for (auto& event : events) {
    float at = event.time;
    // The window includes its start and leaves out its end, so an event on the border between two
    // frames fires once.
    bool inside = at >= from && (at < to || (inclusive && at <= to));
    if (!inside || !event.fn) continue;
    GetEngine().Guard("animation event", event.fn);
    if (entries != m_entries) return false;  // the event switched state: the old state's events stop
  }
  return true;
}

void Animator::Sample() {
  if (m_current < 0) return;
  const AnimationClip& clip = m_states[static_cast<size_t>(m_current)].clip;
  for (const AnimationTrack& track : clip.tracks) {
    // The path is looked up at each sample, and a track whose object is not found is skipped.
    Object* object = track.path.empty() ? &GetObject() : GetObject().FindPath(track.path);
    if (object && track.apply) track.apply(*object, m_time);
  }
}

}  // namespace engine
