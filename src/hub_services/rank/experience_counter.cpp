#include "hub_services/rank/experience_counter.h"

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/ui/text.h"
#include "hub_services/sound/sound_manager.h"

namespace hub_services {

void ExperienceCounter::Begin(int award, float delay) {
  CancelInvokes();
  num3 = award;
  cnt = 0;
  m_ticking = false;
  Show(0);
  Invoke([this] { ScoreCounter(); }, delay, interval);
}

void ExperienceCounter::Show(int value) {
  if (showXp) showXp->SetText(engine::Format("+{0}", value));
}

void ExperienceCounter::Finish() {
  CancelInvokes();
  Show(num3);
}

void ExperienceCounter::ScoreCounter() {
  m_ticking = true;
  if (cnt > num3) {
    Finish();
    cnt = 0;
  } else {
    Show(cnt);
    if (SoundManager* sound = SoundManager::_inter()) sound->Playsfx(coinIncreSound);
    ++cnt;
  }
  if (Xpparticle) Xpparticle->Play();
}

void ExperienceCounter::OnUpdate() {
  // A tap shows the whole award: a player who does not want to watch the count need not. Only once it
  // runs: a tap before it, such as a last steer as the game ends, is no wish to skip a count not yet seen.
  if (IsInvoking() && m_ticking && GetEngine().GetInput().PointerDown()) Finish();
}

}  // namespace hub_services
