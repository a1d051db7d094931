#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ref.h"

namespace QIB::Sys {

// A callback without arguments, identified by its target and its method so that a listener can remove
// itself with a callback made the same way. A target that is an engine object or component is held by a
// checked reference: once it is gone, its callbacks are dropped and never called.
struct Listener {
  std::function<void()> call;
  const void* target = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  engine::Ref<engine::Tracked> tracked;
  bool isTracked = false;

  // The same target and method.
  bool SameAs(const Listener& other) const { return target == other.target && method == other.method; }
  // False once a tracked target is gone.
  bool Alive() const { return !isTracked || tracked.Get() != nullptr; }

  template <class C>
  static Listener Bind(C& object, void (C::*member)()) {
    Listener listener;
    C* self = &object;
    listener.call = [self, member] { (self->*member)(); };
    listener.target = self;
    static_assert(sizeof(member) <= sizeof(listener.method));
    std::memcpy(listener.method.data(), &member, sizeof(member));
    if constexpr (std::is_base_of_v<engine::Tracked, C>) {
      listener.tracked = engine::Ref<engine::Tracked>(static_cast<engine::Tracked*>(self));
      listener.isTracked = true;
    }
    return listener;
  }
  // A callback of its own identity (a tag value), for code that has no method to name.
  static Listener Tagged(const void* tag, std::function<void()> call) {
    Listener listener;
    listener.call = std::move(call);
    listener.target = tag;
    return listener;
  }
};

// The process-wide table from a text key to the ordered callbacks registered for it. Main thread only.
class EventTable {
 public:
  EventTable() = delete;
  // Appends; the same callback added twice runs twice.
  static void Add(std::string_view key, Listener listener);
  // Removes the last occurrence; an emptied list is dropped. False when the key has no list.
  static bool Remove(std::string_view key, const Listener& listener);
  // Calls the key's callbacks in order, as they stood when the broadcast began, skipping those whose
  // target is gone. False when the key has no list, or none of its callbacks has a live target.
  static bool Broadcast(std::string_view key);
  // Live callbacks registered under the key.
  static size_t Count(std::string_view key);
  static void Clear();
};

}  // namespace QIB::Sys
