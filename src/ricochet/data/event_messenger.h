#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/core/event_table.h"
#include "framework/tables/enum_parse.h"
#include "ricochet/data/message.h"

namespace Ricochet {

// A fault the bus reports to its caller: a removal for a message with no listeners, or a broadcast
// nobody hears in REQUIRE_LISTENER mode.
class MessengerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The process-wide message bus: a message is keyed by its enumeration name, so the bus serves any
// enumeration. Listeners of a destroyed object are dropped and never called. Main thread only.
class EventMessenger {
 public:
  using Callback = QIB::Sys::Listener;
  EventMessenger() = delete;

  // Calls every callback of the message in the order added; the set is fixed when the broadcast begins.
  template <class E>
  requires std::is_enum_v<E>
  static void Broadcast(E message, MessengerMode mode = MessengerMode::DONT_REQUIRE_LISTENER) {
    std::string key = QIB::Table::EnumName(message);
    if (!QIB::Sys::EventTable::Broadcast(key) && mode == MessengerMode::REQUIRE_LISTENER)
      throw MessengerError("Broadcasting message " + key + " but no listener found.");
  }
  // Appends; adding the same callback twice makes it run twice.
  template <class E>
  requires std::is_enum_v<E>
  static void AddListener(E message, Callback callback) {
    const std::string key = QIB::Table::EnumName(message);
    QIB::Sys::EventTable::Add(key, std::move(callback));
  }
  // Removes the callback's last occurrence; throws MessengerError when the message has no listeners.
  template <class E>
  requires std::is_enum_v<E>
  static void RemoveListener(E message, const Callback& callback) {
    std::string key = QIB::Table::EnumName(message);
    if (!QIB::Sys::EventTable::Remove(key, callback))
      throw MessengerError("Attempting to remove listener for message " + key + " but it has no listeners.");
  }
  // Live callbacks of a message.
  template <class E>
  static size_t ListenerCount(E message) {
    return QIB::Sys::EventTable::Count(QIB::Table::EnumName(message));
  }
};

// A callback bound to a method of an object, identified by both.
template <class C>
EventMessenger::Callback Bind(C& object, void (C::*method)()) {
  return QIB::Sys::Listener::Bind(object, method);
}

}  // namespace Ricochet
