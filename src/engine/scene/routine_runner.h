#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Engine;

namespace detail {

// One running routine: its outermost frame, the frame that waits, and what it waits for.
struct RoutineEntry {
  int id = 0;
  Routine::Handle root;
  std::coroutine_handle<> leaf;
  Ref<Component> owner;
  WaitKind kind = WaitKind::Frame;
  double deadline = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool cancelled = false;
  bool running = false;
};

}  // namespace detail

// Runs routines and delayed calls, each with an owner that it ends with.
class RoutineRunner {
 public:
  explicit RoutineRunner(Engine& engine) : m_engine(engine) {}
  ~RoutineRunner();

  int Start(Component& owner, Routine routine);
  void Stop(int id);
  // Ends every routine of the component; a running one ends as soon as it next waits.
  void StopAll(const Component& owner);
  int CountOwnedBy(const Component& owner) const;

  // Resumes the routines waiting for this moment of the frame.
  void ResumeFrameWaits();
  void ResumeEndOfFrame();
  void ResumePhysicsStep();

  void Invoke(Component& owner, std::function<void()> fn, float seconds, float repeat);
  void CancelInvokes(const Component& owner);
  bool IsInvoking(const Component& owner) const;
  void RunDueInvokes();

  // Engine internals: set by a waiting routine.
  void SetWait(std::coroutine_handle<> leaf, WaitKind kind, float seconds, std::function<bool()> condition);

 private:
  struct Delayed {
    Ref<Component> owner;
    std::function<void()> fn;
    double due = 0;
    float repeat = 0;
    bool cancelled = false;
  };
  void Resume(detail::RoutineEntry& entry);
  // Resumes the routines that wait for a moment that needs no check (the end of the frame, a physics step).
  void ResumeWaitingFor(WaitKind kind);
  void Reap();
  bool Due(const detail::RoutineEntry& entry) const;

  Engine& m_engine;
  std::vector<std::unique_ptr<detail::RoutineEntry>> m_entries;
  std::vector<Delayed> m_delayed;
  int m_nextId = 1;
};

}  // namespace engine
