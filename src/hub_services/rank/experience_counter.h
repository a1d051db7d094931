#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
class ParticleSystem;
struct AudioClip;
}  // namespace engine

namespace hub_services {

// The "+n" of a result screen: it counts up one by one at a steady beat with a tick and a sparkle, and a
// tap once the count runs shows the whole award at once.
class ExperienceCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> showXp;
  engine::Ref<engine::ParticleSystem> Xpparticle;  // played at each step, when set
  const engine::AudioClip* coinIncreSound = nullptr;
  float interval = 0.03f;  // seconds between steps
  int num3 = 0;            // the award
  int cnt = 0;             // the count shown next

  // Shows "+0" now and starts counting to award after delay seconds.
  void Begin(int award, float delay);
  bool Counting() const { return IsInvoking(); }
  void OnUpdate() override;

 private:
  void ScoreCounter();
  void Show(int value);
  void Finish();
  bool m_ticking = false;  // the count has taken its first step
};

}  // namespace hub_services
