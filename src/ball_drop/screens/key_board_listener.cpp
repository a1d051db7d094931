#include "ball_drop/screens/key_board_listener.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace ball_drop {

int KeyBoardListener::Join(std::function<void()> handler) {
  m_handlers.push_back({m_next, std::move(handler)});
  return m_next++;
}

void KeyBoardListener::Leave(int handle) {
  std::erase_if(m_handlers, [handle](const Entry& entry) { return entry.handle == handle; });
}

void KeyBoardListener::OnUpdate() {
  if (!GetEngine().GetInput().BackPressed()) return;
  // A handler may make screens join or leave; those of this press are the ones joined when it came.
  std::vector<Entry> handlers = m_handlers;
  for (const Entry& entry : handlers) {
    bool stillJoined = std::any_of(m_handlers.begin(), m_handlers.end(),
                                   [&](const Entry& joined) { return joined.handle == entry.handle; });
    if (stillJoined) entry.run();
  }
}

}  // namespace ball_drop
