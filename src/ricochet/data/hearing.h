#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "ricochet/data/event_messenger.h"
#include "ricochet/data/message.h"

namespace Ricochet {

// The messages an owner hears for a while (while it is enabled, open or in play), joined together and left
// together: an owner enabled or disabled twice in a row still hears each message once, and leaves only
// what it joined.
class Hearing {
 public:
  using Heard = std::pair<Message, EventMessenger::Callback>;
  // Joins the messages, each with its callback, unless they are joined already.
  void Join(std::initializer_list<Heard> heard) {
    if (Joined()) return;
    m_heard.assign(heard.begin(), heard.end());
    for (const auto& [message, callback] : m_heard)
      EventMessenger::AddListener(message, callback);
  }
  // Leaves what was joined, if anything.
  void Leave() {
    for (const auto& [message, callback] : std::exchange(m_heard, {}))
      EventMessenger::RemoveListener(message, callback);
  }
  bool Joined() const { return !m_heard.empty(); }

 private:
  std::vector<Heard> m_heard;
};

}  // namespace Ricochet
