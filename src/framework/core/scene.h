#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/sequencer.h"

namespace engine {
class Camera;
}

namespace QIB {

// The base of the Ricochet scene controllers: at its first frame it runs the scene's start-up steps
// through a sequencer, then initialises every scene singleton that registered, in ascending order.
class Scene : public engine::Component {
 public:
  // One pending registration of a scene singleton; owner is the component that registered, so that a
  // registration whose object is gone is skipped.
  struct Singleton {
    std::int32_t m_order = 0;
    std::function<void()> m_initCallback;
    engine::Ref<engine::Component> m_owner;
    bool m_hasOwner = false;
  };

  // Appends a pending registration; the pass runs it once the next scene's start-up has finished.
  static void RegisterSingleton(std::int32_t order, std::function<void()> initCallback,
                                engine::Ref<engine::Component> owner = {});
  // Runs and clears the pending registrations, in ascending order (equal orders in no set order).
  static void InitializeSingleton();
  // The registrations not yet run.
  static size_t PendingSingletons();
  // Hands in what hides the interface's system progress overlay when a scene's steps have run.
  static void SetProgressHider(std::function<void()> hide);

  // Appends a start-up step for this scene.
  void RegisterSequencer(Sys::Sequencer::Processor processor);
  // Starts the steps; true when a sequencer was started, false when there were none.
  bool StartSequencedProcess();
  // The end callback is not used: the run always ends in OnEndSequenceProcessor.
  bool StartSequencedProcess(const std::function<void()>& endCallback,
                             std::vector<Sys::Sequencer::Processor> processors);
  // The running sequencer, or null.
  Sys::Sequencer* CurrentSequencer() const { return m_sequencer.Get(); }
  engine::Ref<engine::Camera> m_mainCamera;

  void OnStart() override;

 protected:
  // The steps have run (or there were none): hides the progress overlay, drops the sequencer, then
  // initialises the singletons.
  virtual void OnEndSequenceProcessor();

  std::unique_ptr<std::vector<Sys::Sequencer::Processor>> m_processorList;
  engine::Ref<Sys::Sequencer> m_sequencer;
};

}  // namespace QIB
