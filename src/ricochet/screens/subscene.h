#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/sequencer.h"
#include "framework/core/state_machine.h"
#include "framework/ui/arguments.h"

namespace engine {
struct AudioClip;
}
namespace QIB::UI {
class UILayer;
}

namespace Ricochet {

class SubsceneManager;
class ICommonIntergration;

// One screen of the Ricochet main scene, shown while it is current: its heads-up layer opens, its music plays
// and its start-up steps run one after another once it is active.
class Subscene : public QIB::StateMachine {
 public:
  std::string m_name;     // the registration name
  std::string m_hudName;  // the layer opened while current; empty: none
  const engine::AudioClip* m_bgmAudioClip = nullptr;

  using QIB::StateMachine::Initialize;
  // Keeps the manager and integration and hides the sub-scene.
  virtual void Initialize(SubsceneManager& manager, ICommonIntergration* integration);
  // Keeps the arguments, opens the heads-up layer with them and plays the music. Subclasses call it first.
  virtual void OnActive(QIB::UI::ArgumentList arguments);
  // Closes the heads-up layer. Subclasses call it last.
  virtual void OnInactive();
  // The last start-up step has finished: drops the steps and the sequencer. Subclasses call it first.
  virtual void OnEndSequenceProcessor();

  const QIB::UI::ArgumentList& GetArgs() const { return m_args; }
  // Appends a start-up step for the coming start; steps are registered anew at every activation.
  void RegisterSequencer(QIB::Sys::Sequencer::Processor step);
  // Runs the registered steps; false when there are none.
  bool StartSequencedProcess();
  QIB::UI::UILayer* Hud() const;
  SubsceneManager* Manager() const { return m_manager; }
  ICommonIntergration* Intergration() const { return m_intergration; }

 protected:
  engine::Ref<QIB::UI::UILayer> m_uiHud;
  QIB::UI::ArgumentList m_args;
  SubsceneManager* m_manager = nullptr;  // the manager's object is this one's ancestor, so it outlives it
  ICommonIntergration* m_intergration = nullptr;
  engine::Ref<QIB::Sys::Sequencer> m_sequencer;
  std::vector<QIB::Sys::Sequencer::Processor> m_processorList;
};

}  // namespace Ricochet
