#include "home/close_in_row.h"

#include "engine/scene/object.h"

namespace home {

void CloseInRow::OnLateUpdate() {
  engine::Object* button = stand.Get();
  if (!button) return;
  const engine::Object* usual = main.Get();
  const engine::Object* close = corner.Get();
  const bool show = (!usual || !usual->ActiveSelf()) && close && close->ActiveSelf();
  if (button->ActiveSelf() != show) button->SetActive(show);
}

}  // namespace home
