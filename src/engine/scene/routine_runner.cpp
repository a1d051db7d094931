/*
 * Drives coroutines and delayed calls from passes made at set moments of a frame. Start or a pass
 * calls Resume, which publishes the entry in the globals; the coroutine runs until a Wait calls
 * SetWait, which records there the frame to resume and what it waits for. Stopping only sets a
 * flag, and entries are freed by Reap at the end of a pass, because the passes walk their lists by
 * index and must not have them shrink midway.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {
// The entry being resumed and its runner, null when no routine runs. Awaiters have no other way to
// find their entry.
detail::RoutineEntry* g_current = nullptr;
RoutineRunner* g_runner = nullptr;
}  // namespace

namespace detail {
RoutineEntry* CurrentRoutine() {
  return g_current;
}
}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  // A finished child hands control straight to the routine that awaited it, within the same
  // resume. Only the outermost routine has no parent, and its end finishes the entry.
  if (self.promise().parent) return self.promise().parent;
  if (g_current) g_current->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  m_handle.promise().parent = parent;
  return m_handle;
}

void Wait::await_suspend(std::coroutine_handle<> self) const {
  if (!g_runner || !g_current) return;  // awaited outside a routine: resumes nothing, ends with its frame
  g_runner->SetWait(self, m_kind, m_seconds, m_condition);
}

RoutineRunner::~RoutineRunner() {
  // Destroying the outermost frame is enough for children held in it, since each Routine destroys
  // its own frame.
  for (auto& entry : m_entries)
    if (entry->root) entry->root.destroy();
}

void RoutineRunner::SetWait(std::coroutine_handle<> leaf, WaitKind kind, float seconds,
                            std::function<bool()> condition) {
  detail::RoutineEntry& entry = *g_current;
  // The leaf may be a child several awaits deep; resuming the root instead would continue a frame
  // that is still waiting for that child.
  entry.leaf = leaf;
  entry.kind = kind;
  entry.condition = std::move(condition);
  const Time& time = m_engine.GetTime();
  // Deadlines are absolute: a wait of 0.5 seconds begun at 12.0 is due in the first pass at or
  // after 12.5.
  entry.deadline = kind == WaitKind::GameSeconds   ? time.time + seconds
                   : kind == WaitKind::RealSeconds ? time.unscaledTime + seconds
                                                   : 0;
}

// Returns 0 for an empty routine; real ids begin at 1. The routine may already have finished when
// its id is returned.
int RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<detail::RoutineEntry>();
  entry->id = m_nextId++;
  entry->root = routine.Release();
  entry->leaf = entry->root;
  entry->owner = &owner;
  detail::RoutineEntry& ref = *entry;
  m_entries.push_back(std::move(entry));
  int id = ref.id;
  Resume(ref);
  return id;
}

void RoutineRunner::Resume(detail::RoutineEntry& entry) {
  if (entry.cancelled || entry.finished) return;
  // A routine can start another while it runs, so the outer entry is kept here and put back
  // afterwards.
  detail::RoutineEntry* outer = g_current;
  RoutineRunner* outerRunner = g_runner;
  g_current = &entry;
  g_runner = this;
  entry.running = true;
  m_engine.Guard("routine", [&] {
    entry.leaf.resume();
    // A child's exception is rethrown in its parent by await_resume; the root has no parent, so
    // its exception is rethrown here, inside the guard.
    if (entry.finished && entry.root.promise().error) {
      std::exception_ptr error = entry.root.promise().error;
      entry.root.promise().error = nullptr;
      std::rethrow_exception(error);
    }
  });
  entry.running = false;
  g_current = outer;
  g_runner = outerRunner;
  if (entry.root.done()) entry.finished = true;
}

void RoutineRunner::Stop(int id) {
  for (auto& entry : m_entries)
    if (entry->id == id) entry->cancelled = true;
}

void RoutineRunner::StopAll(const Component& owner) {
  for (auto& entry : m_entries)
    if (entry->owner.Get() == &owner) entry->cancelled = true;
}

int RoutineRunner::CountOwnedBy(const Component& owner) const {
  return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](auto& entry) {
    return !entry->cancelled && !entry->finished && entry->owner.Get() == &owner;
  }));
}

bool RoutineRunner::Due(const detail::RoutineEntry& entry) const {
  const Time& time = m_engine.GetTime();
  switch (entry.kind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      return time.time >= entry.deadline;
    case WaitKind::RealSeconds:
      return time.unscaledTime >= entry.deadline;
    case WaitKind::Condition:
      return !entry.condition || entry.condition();
    // End of frame and physics waits are never due in the frame pass; ResumeWaitingFor picks them
    // out by kind.
    default:
      return false;
  }
}

void RoutineRunner::ResumeFrameWaits() {
  // Routines started during this pass wait for the next frame, so walk only those that exist now.
  size_t count = m_entries.size();
  for (size_t i = 0; i < count; ++i) {
    detail::RoutineEntry& entry = *m_entries[i];
    if (entry.cancelled || entry.finished || entry.running) continue;
    if (!entry.owner) {
      entry.cancelled = true;
      continue;
    }
    // Stays false if the condition throws, so that the routine is not resumed on a failed test.
    bool due = false;
    m_engine.Guard("routine condition", [&] { due = Due(entry); });
    if (due) Resume(entry);
  }
  Reap();
}

void RoutineRunner::ResumeEndOfFrame() {
  ResumeWaitingFor(WaitKind::EndOfFrame);
}

void RoutineRunner::ResumePhysicsStep() {
  ResumeWaitingFor(WaitKind::PhysicsStep);
}

// Only the routines there at the start: one started while these run waits for the next such moment.
void RoutineRunner::ResumeWaitingFor(WaitKind kind) {
  size_t count = m_entries.size();
  for (size_t i = 0; i < count; ++i) {
    detail::RoutineEntry& entry = *m_entries[i];
    // An entry whose owner is gone is only passed over here; the next frame pass cancels it.
    if (!entry.cancelled && !entry.finished && !entry.running && entry.kind == kind && entry.owner) Resume(entry);
  }
  Reap();
}

void RoutineRunner::Reap() {
  std::vector<std::unique_ptr<detail::RoutineEntry>> ended;
  auto keep = std::stable_partition(m_entries.begin(), m_entries.end(), [](auto& entry) {
    // A routine can cancel itself while it runs, and its frame must not be destroyed until it has
    // suspended.
    return entry->running || !(entry->cancelled || entry->finished);
  });
  for (auto it = keep; it != m_entries.end(); ++it)
    ended.push_back(std::move(*it));
  m_entries.erase(keep, m_entries.end());
  // The ended entries have left the list by now, so destructors that start or stop routines do not
  // disturb this loop.
  for (auto& entry : ended)
    entry->root.destroy();  // may end further routines through destructors
}

void RoutineRunner::Invoke(Component& owner, std::function<void()> fn, float seconds, float repeat) {
  m_delayed.push_back({&owner, std::move(fn), m_engine.GetTime().time + seconds, repeat, false});
}

void RoutineRunner::CancelInvokes(const Component& owner) {
  for (auto& delayed : m_delayed)
    if (delayed.owner.Get() == &owner) delayed.cancelled = true;
}

bool RoutineRunner::IsInvoking(const Component& owner) const {
  return std::any_of(m_delayed.begin(), m_delayed.end(),
                     [&](const Delayed& delayed) { return !delayed.cancelled && delayed.owner.Get() == &owner; });
}

void RoutineRunner::RunDueInvokes() {
  double now = m_engine.GetTime().time;
  size_t count = m_delayed.size();
  for (size_t i = 0; i < count; ++i) {
    // Entries are reached by index each time, as a call to Invoke from fn can reallocate the list.
    if (m_delayed[i].cancelled || !m_delayed[i].owner || m_delayed[i].due > now) continue;
    std::function<void()> fn = m_delayed[i].fn;  // the list may grow while fn runs
    if (m_delayed[i].repeat > 0) {
      // Counts from the due time, not from now, so lateness does not add up. With due 2.0, repeat
      // 0.5 and now 3.2, it runs once and becomes due at 2.5; later passes catch up one call at a
      // time.
      m_delayed[i].due += m_delayed[i].repeat;
    } else {
      // Marked before the call, so IsInvoking no longer counts it while fn runs.
      m_delayed[i].cancelled = true;
    }
    m_engine.Guard("delayed call", fn);
  }
  std::erase_if(m_delayed, [](const Delayed& delayed) { return delayed.cancelled || !delayed.owner; });
}

}  // namespace engine
