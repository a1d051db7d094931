#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Thrown by a use of an empty Ref; the engine catches it at the callback that made it, logs it and counts it.
class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Everything a Ref may point at. Each instance takes a slot whose generation changes when it dies, so a
// Ref taken before can tell that its target is gone even if the memory is reused.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();
  std::uint32_t TrackingSlot() const { return m_slot; }
  std::uint32_t TrackingGeneration() const { return m_generation; }

 private:
  std::uint32_t m_slot;
  std::uint32_t m_generation;
};

// How many objects and components are alive now, in every scene; a leak check compares it over time.
std::size_t LiveTrackedCount();

namespace detail {
bool IsAlive(std::uint32_t slot, std::uint32_t generation);
[[noreturn]] void ThrowEmptyRef(const char* type);
}  // namespace detail

// A checked reference: reads as empty once its target is gone. Dereferencing an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a null Ref reads naturally
  Ref(T* target) {        // NOLINT(google-explicit-constructor): taking a Ref of a live object is the common case
    if (target) Set(target);
  }
  Ref(T& target) { Set(&target); }  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    if (U* target = other.Get()) Set(target);
  }

  // The target, or null when it is gone.
  T* Get() const { return m_target && detail::IsAlive(m_slot, m_generation) ? m_target : nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef(typeid(T).name());
    return *target;
  }
  void Reset() { m_target = nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  void Set(T* target) {
    const Tracked& tracked = *target;
    m_target = target;
    m_slot = tracked.TrackingSlot();
    m_generation = tracked.TrackingGeneration();
  }
  T* m_target = nullptr;
  std::uint32_t m_slot = 0;
  std::uint32_t m_generation = 0;
};

}  // namespace engine
