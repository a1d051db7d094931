#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace snake_blocks {

// Hides its object once every object beneath it has been made, so a panel's items apply the saved choice
// at load though the panel starts hidden.
class HideOnStart : public engine::Component {
 public:
  void OnStart() override;
};

// The back key on the menu itself, with none of its panels open, leads home; an open panel closes first.
class BackHome : public engine::Component {
 public:
  void OnUpdate() override;
};

// Shows the shared record's coins as they change.
class CoinLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void OnUpdate() override;

 private:
  int m_shown = -1;
};

}  // namespace snake_blocks
