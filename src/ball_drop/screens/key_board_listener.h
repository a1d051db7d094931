#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ball_drop {

// The back key of the game's screens: shown screens join and leave; every joined handler runs, in the order
// of joining, in the frame the key goes down.
class KeyBoardListener : public engine::Component {
 public:
  // A handle for leaving again.
  int Join(std::function<void()> handler);
  void Leave(int handle);
  void OnUpdate() override;

 private:
  struct Entry {
    int handle;
    std::function<void()> run;
  };
  std::vector<Entry> m_handlers;
  int m_next = 1;
};

}  // namespace ball_drop
