#pragma once
#include "engine/scene/component.h"

namespace engine {

// Settings for an object and everything beneath it: alpha multiplies down the tree, and a group that is not
// interactable or does not block raycasts makes its whole subtree so.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return m_alpha; }
  // A direct set ends a tween of the alpha.
  void SetAlpha(float alpha);
  void SetAlphaRaw(float alpha) { m_alpha = alpha; }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

 private:
  float m_alpha = 1;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
};

}  // namespace engine
