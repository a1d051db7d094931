/*
 * Carries one screen from hidden to active and back. Activation opens its heads-up layer and
 * starts its music; the registered steps then run in a sequencer on a child object made for that
 * run. When the sequence ends, the steps are dropped and that child is destroyed.
 */
#include "ricochet/screens/subscene.h"

#include <utility>

#include "engine/scene/object.h"
#include "framework/core/log.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/sound/sound_manager.h"

namespace Ricochet {

void Subscene::Initialize(SubsceneManager& manager, ICommonIntergration* integration) {
  m_manager = &manager;
  m_intergration = integration;
  GetObject().SetActive(false);
}

void Subscene::OnActive(QIB::UI::ArgumentList arguments) {
  QIB::Log::Trace("Activate the Subscene - " + m_name);
  m_args = std::move(arguments);
  // Cleared first, so that Hud() gives null when no layer is opened below.
  m_uiHud = {};
  if (!m_hudName.empty())
    if (auto* ui = QIB::UI::UiManag::Instance()) m_uiHud = ui->Open(m_hudName, m_args);
  if (m_bgmAudioClip)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playmusic(m_bgmAudioClip);
}

void Subscene::OnInactive() {
  if (QIB::UI::UILayer* hud = m_uiHud.Get()) hud->Close();
  m_uiHud = {};
  QIB::Log::Trace("Inactivate the Subscene - " + m_name);
}

void Subscene::OnEndSequenceProcessor() {
  m_processorList.clear();
  if (QIB::Sys::Sequencer* sequencer = m_sequencer.Get()) sequencer->GetObject().Destroy();
  m_sequencer = {};
}

void Subscene::RegisterSequencer(QIB::Sys::Sequencer::Processor step) {
  m_processorList.push_back(std::move(step));
}

bool Subscene::StartSequencedProcess() {
  if (m_processorList.empty()) return false;
  engine::Object& holder = GetObject().CreateChild("[Sequence processor]");
  auto& sequencer = holder.Add<QIB::Sys::Sequencer>();
  m_sequencer = &sequencer;
  // The end callback holds a reference instead of this, so a sequence that ends after the
  // sub-scene is gone does nothing.
  engine::Ref<Subscene> self(this);
  sequencer.Initialize([self] {
    if (Subscene* live = self.Get()) live->OnEndSequenceProcessor();
  });
  for (auto& step : m_processorList)
    sequencer.AddProcessor(step);
  sequencer.Run();
  return true;
}

QIB::UI::UILayer* Subscene::Hud() const {
  return m_uiHud.Get();
}

}  // namespace Ricochet
