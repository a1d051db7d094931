#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace QIB::Helper {

// Shows its targets one after another: the first after a delay, the rest an interval apart, in game seconds.
class DelayedActive : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> m_targetObjects;
  float m_delayAtStart = 0;  // seconds
  float m_interval = 1;      // seconds
  bool m_autoActivate = false;

  // Hides every target and starts again, showing at most limit of them (negative: all).
  void Activate(int limit);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void HideAll();
  float m_delayTime = 0;
  float m_activeTime = 0;
  int m_activeIndex = 0;
  int m_limit = -1;
};

}  // namespace QIB::Helper
