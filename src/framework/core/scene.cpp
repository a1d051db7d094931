/*
 * Runs a scene's start: registered processors go to a sequencer on a new child object, whose end
 * callback hides the progress display, destroys that child and then runs the pending singleton
 * callbacks. Without processors, the start goes straight to the singletons. The pending singletons
 * and the progress hider are function-local statics, shared by all scenes.
 */
#include "framework/core/scene.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "framework/core/log.h"

namespace QIB {
namespace {

std::unique_ptr<std::vector<Scene::Singleton>>& PendingList() {
  static std::unique_ptr<std::vector<Scene::Singleton>> list;
  return list;
}

std::function<void()>& ProgressHider() {
  static std::function<void()> hide;
  return hide;
}

}  // namespace

void Scene::RegisterSingleton(std::int32_t order, std::function<void()> initCallback,
                              engine::Ref<engine::Component> owner) {
  auto& list = PendingList();
  if (!list) list = std::make_unique<std::vector<Singleton>>();
  // Noted now, because a null owner later could mean either that it is gone or that there never
  // was one.
  bool hasOwner = owner.Get() != nullptr;
  list->push_back({order, std::move(initCallback), owner, hasOwner});
}

size_t Scene::PendingSingletons() {
  return PendingList() ? PendingList()->size() : 0;
}

void Scene::SetProgressHider(std::function<void()> hide) {
  ProgressHider() = std::move(hide);
}

void Scene::InitializeSingleton() {
  auto& list = PendingList();
  if (!list || list->empty()) return;
  // Lower orders run first; equal orders have no guaranteed sequence. Callbacks registered during
  // the pass are appended after the sort, so they run last, whatever their order.
  std::sort(list->begin(), list->end(), [](const Singleton& a, const Singleton& b) { return a.m_order < b.m_order; });
  // The length is read each time: registrations made by a callback run in this same pass.
  for (size_t i = 0; i < list->size(); ++i) {
    // Copied, because a callback that registers another singleton can reallocate the list and
    // leave a reference dangling.
    Singleton record = (*list)[i];
    if (record.m_hasOwner && !record.m_owner.Get()) continue;  // its object is gone
    Log::Trace("Initialize Singleton: Singleton");
    if (record.m_initCallback) record.m_initCallback();
  }
  // Emptied after the pass, so a later scene start does not run the same callbacks again.
  list->clear();
}

void Scene::RegisterSequencer(Sys::Sequencer::Processor processor) {
  if (!m_processorList) m_processorList = std::make_unique<std::vector<Sys::Sequencer::Processor>>();
  m_processorList->push_back(std::move(processor));
}

void Scene::OnStart() {
  StartSequencedProcess();
}

bool Scene::StartSequencedProcess() {
  if (!m_processorList || m_processorList->empty()) {
    // No sequencer is set at this point in a first start, so the end step only runs the
    // singletons.
    OnEndSequenceProcessor();
    return false;
  }
  // The processors are passed by value, so the end step can drop the member list while the
  // sequence holds its own copies.
  return StartSequencedProcess({}, *m_processorList);
}

bool Scene::StartSequencedProcess(const std::function<void()>& /*endCallback*/,
                                  std::vector<Sys::Sequencer::Processor> processors) {
  Log::Trace("Start sequenced processor.");
  engine::Object& holder = GetObject().CreateChild("[Sequence processor]");
  auto& sequencer = holder.Add<Sys::Sequencer>();
  // A checked reference lets the end callback do nothing if the scene is gone by then.
  engine::Ref<Scene> self(this);
  sequencer.Initialize([self] {
    if (Scene* scene = self.Get()) scene->OnEndSequenceProcessor();
  });
  for (auto& step : processors)
    sequencer.AddProcessor(std::move(step));
  // Set before Run, so that an end callback arriving during Run already finds the sequencer to
  // destroy.
  m_sequencer = sequencer;
  sequencer.Run();
  return true;
}

void Scene::OnEndSequenceProcessor() {
  Log::Trace("End sequenced processor.");
  if (Sys::Sequencer* sequencer = m_sequencer.Get()) {
    if (ProgressHider()) ProgressHider()();
    m_processorList.reset();
    sequencer->GetObject().Destroy();
    m_sequencer = nullptr;
  }
  InitializeSingleton();
}

}  // namespace QIB
