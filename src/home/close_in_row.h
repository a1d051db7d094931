#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace home {

// Fills a panel's row of buttons while its main button is away: a plain way out takes its place whenever the
// panel's own close button shows, so the panel never ends on an empty band.
class CloseInRow : public engine::Component {
 public:
  engine::Ref<engine::Object> main, corner, stand;  // the row's usual button, the close in the corner, the stand-in
  void OnLateUpdate() override;
};

}  // namespace home
