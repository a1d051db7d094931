#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineEntry;
RoutineEntry* CurrentRoutine();
}  // namespace detail

// What a suspended routine waits for.
enum class WaitKind { Frame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Condition };

// A timed behaviour written top to bottom as a coroutine. It runs at once to its first wait, ends when
// its object is hidden or destroyed, and goes on when only its component is disabled. Awaiting another
// Routine runs that one to its end first.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> parent;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  Handle Release() { return std::exchange(m_handle, {}); }

  // Awaiting a routine from another runs it as a child.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const {
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
  }

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// The waits a routine may await. Each has a constructor: a temporary aggregate inside co_await trips a
// double free in g++ 12.
class Wait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const;
  void await_resume() const noexcept {}

 protected:
  Wait(WaitKind kind, float seconds) : m_kind(kind), m_seconds(seconds) {}
  WaitKind m_kind;
  float m_seconds;
  std::function<bool()> m_condition;
};

// Until the routines of the next frame.
class NextFrame : public Wait {
 public:
  NextFrame() : Wait(WaitKind::Frame, 0) {}
};
// Until the frame has been drawn.
class EndOfFrame : public Wait {
 public:
  EndOfFrame() : Wait(WaitKind::EndOfFrame, 0) {}
};
// Until after the next physics step.
class PhysicsStep : public Wait {
 public:
  PhysicsStep() : Wait(WaitKind::PhysicsStep, 0) {}
};
// For seconds of game time, which the time scale stretches or stops.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : Wait(WaitKind::GameSeconds, seconds) {}
};
// For seconds of real time, which goes on at time scale 0.
class RealSeconds : public Wait {
 public:
  explicit RealSeconds(float seconds) : Wait(WaitKind::RealSeconds, seconds) {}
};
// Until the condition holds, tested once a frame. Name the lambda on the line before the co_await.
class Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : Wait(WaitKind::Condition, 0) { m_condition = std::move(condition); }
};

}  // namespace engine
