/*
 * Runs the game frame by frame: input, physics steps, updates, routines, drawing, destruction and
 * at last any scene change. Objects are noted when made and get their create and enable hooks from
 * FlushCreated, once no builder is running. Destroying and scene loading are requests, queued
 * during the frame and carried out at its end, so that hooks do not pull objects from under each
 * other. Hooks run through Guard, which turns exceptions into counted errors, and walks over
 * components hold Refs, since a hook may end what comes later in the list.
 */
#include "engine/scene/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/render/draw_context.h"
#include "engine/resources/resources.h"
#include "engine/scene/routine_runner.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace engine {
namespace {

constexpr platform::Rgba kBackdrop{0x12, 0x10, 0x2A, 0xFF};  // behind every scene, where nothing is drawn

// Makes and measures textures on the real device but draws nothing: what a rehearsal of a frame makes (the
// texts' pictures) is kept for the frame itself.
class RehearsalRenderer final : public platform::Renderer {
 public:
  explicit RehearsalRenderer(platform::Renderer& real) : m_real(real) {}
  platform::SizeI OutputSize() const override { return m_real.OutputSize(); }
  platform::TextureId CreateTexture(const platform::Image& image) override { return m_real.CreateTexture(image); }
  void DestroyTexture(platform::TextureId texture) override { m_real.DestroyTexture(texture); }
  platform::SizeI TextureSize(platform::TextureId texture) const override { return m_real.TextureSize(texture); }
  void Clear(platform::Rgba) override {}
  void DrawTexture(platform::TextureId, const std::optional<platform::RectF>&, const platform::RectF&, float,
                   platform::Vec2, platform::Rgba, platform::Flip, platform::Blend) override {}
  void DrawTriangles(platform::TextureId, const platform::Vertex*, int, platform::Blend) override {}
  void FillRect(const platform::RectF&, platform::Rgba) override {}
  void SetClip(const std::optional<platform::RectI>&) override {}
  platform::Image ReadPixels() override { return m_real.ReadPixels(); }
  void Present() override {}
  bool DrawsPixels() const override { return m_real.DrawsPixels(); }

 private:
  platform::Renderer& m_real;
};

// Atomic, so engines made on different threads still get different serials; the first is 1.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}

}  // namespace

Engine::Engine(Services services)
    : m_services(std::move(services)),
      m_serial(NextSerial()),
      m_resources(std::make_unique<Resources>(*this, m_services.assetRoot)),
      m_routines(std::make_unique<RoutineRunner>(*this)),
      m_active(std::make_unique<Scene>(*this, "", -1)),
      m_persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)) {
  if (m_services.host) m_viewport.SetOutput(m_services.host->OutputPixels());
}

Engine::~Engine() {
  // The scenes are unloaded while the routine runner still exists, because a destroy hook may call
  // StopRoutine or CancelInvokes, which reach it through the engine.
  m_active->Unload();
  m_persistent->Unload();
  m_routines.reset();
}

// Audio and Renderer both need a host; code that can run without one checks for it first, as
// DrawFrame does.
platform::Audio& Engine::Audio() const {
  return m_services.host->Sound();
}
platform::Renderer& Engine::Renderer() const {
  return m_services.host->Draw();
}

void Engine::RegisterScene(SceneEntry entry) {
  m_registry.push_back(std::move(entry));
}

// If two scenes share a name, the one registered first is found.
int Engine::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < m_registry.size(); ++i)
    if (m_registry[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Engine::LoadScene(std::string_view name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    ReportError(fmt::format("no scene named \"{}\"", name));
    return false;
  }
  return LoadScene(index);
}

bool Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_registry.size())) {
    ReportError(fmt::format("no scene with build index {}", buildIndex));
    return false;
  }
  // Only noted here: RunSceneChange makes the swap at the end of the frame, so the caller's scene
  // lives on until then. A later request in the same frame replaces this one.
  m_pendingScene = buildIndex;
  return true;
}

SceneLoad* Engine::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_registry.size())) {
    ReportError(fmt::format("no scene with build index {}", buildIndex));
    return nullptr;
  }
  auto load = std::make_unique<SceneLoad>();
  load->buildIndex = buildIndex;
  SceneLoad* ref = load.get();
  m_asyncLoads.push_back(std::move(load));
  // The engine owns the load. The pointer holds until AdvanceAsyncLoads marks the load done and
  // erases it.
  return ref;
}

void Engine::KeepAcrossLoads(Object& object) {
  // Scenes hand over whole root trees, so keeping a child keeps its root and everything under it.
  Object* root = &object;
  while (root->Parent())
    root = root->Parent();
  if (&root->GetScene() == m_persistent.get()) return;
  auto owned = root->GetScene().ReleaseRoot(*root);
  if (owned) m_persistent->AdoptRoot(std::move(owned));
}

Object& Engine::CreateObject(std::string name) {
  return m_active->CreateObject(std::move(name));
}

Object& Engine::Instantiate(const Template& recipe, Object* parent) {
  std::string name = recipe.name + "(Clone)";
  Object& object = parent ? parent->CreateChild(std::move(name)) : CreateObject(std::move(name));
  // While the depth is raised nothing is flushed, so create hooks see the finished tree, and a
  // template that instantiates others waits for the outermost. Guard catches a throwing builder,
  // so the depth still comes down and the object is returned as far as it was built.
  ++m_buildDepth;
  Guard("template", [&] {
    if (recipe.build) recipe.build(object);
  });
  --m_buildDepth;
  if (!Building()) FlushCreated();
  return object;
}

// Visits parents before children and the active scene before the persistent one, until visit
// returns false. A hidden or dying object hides its whole subtree, while a pending one is still
// visited. The going flag is what ends the outer levels of the recursion and the remaining roots.
void Engine::VisitActive(const std::function<bool(Object&)>& visit) const {
  bool going = true;
  std::function<void(Object&)> walk = [&](Object& object) {
    if (!going || !object.ActiveSelf() || object.IsDestroying()) return;
    if (!visit(object)) {
      going = false;
      return;
    }
    for (auto& child : object.Children())
      walk(*child);
  };
  for (Scene* scene : {m_active.get(), m_persistent.get()})
    for (auto& root : scene->Roots())
      walk(*root);
}

// Where several objects share the name, the first in the order of VisitActive is returned.
Object* Engine::Find(std::string_view name) const {
  Object* found = nullptr;
  VisitActive([&](Object& object) {
    if (object.Name() == name) found = &object;
    return !found;
  });
  return found;
}

Object* Engine::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  VisitActive([&](Object& object) {
    if (object.Tag() == tag) found = &object;
    return !found;
  });
  return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> all;
  VisitActive([&](Object& object) {
    if (object.Tag() == tag) all.push_back(&object);
    return true;
  });
  return all;
}

// May be called from any thread; RunFrame runs the function on its own thread at the start of the
// next unpaused frame.
void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(m_postMutex);
  m_posted.push_back(std::move(fn));
}

void Engine::Guard(const char* what, const std::function<void()>& fn) {
  ++m_guardDepth;
  try {
    fn();
  } catch (const EmptyRefError& error) {
    ReportError(fmt::format("{}: {}", what, error.what()));
  } catch (const std::exception& error) {
    ReportError(fmt::format("{}: exception: {}", what, error.what()));
  } catch (...) {
    ReportError(fmt::format("{}: unknown exception", what));
  }
  --m_guardDepth;
  // Objects made in a hook by CreateObject get their own hooks only when the outermost guard ends,
  // so the hook can finish adding components to them. An Instantiate in the same hook flushes them
  // sooner.
  if (m_guardDepth == 0 && !Building()) FlushCreated();
}

void Engine::ReportError(std::string_view message) {
  ++m_caughtErrors;
  platform::LogError(message);
}

void Engine::NoteCreated(Object& object) {
  m_created.emplace_back(&object);
}

namespace {
// The whole tree is cleared at once, so a child noted on its own in the same batch is then skipped
// by FlushCreated and not activated a second time.
void ClearPending(Object& object) {
  object.SetPending(false);
  for (auto& child : object.Children())
    ClearPending(*child);
}
}  // namespace

void Engine::FlushCreated() {
  // The create and enable hooks may make more objects, which land in m_created. The batch is moved
  // out first so that the list can grow meanwhile, and the loop runs until nothing new appears.
  while (!m_created.empty()) {
    std::vector<Ref<Object>> batch = std::move(m_created);
    m_created.clear();
    for (Ref<Object>& ref : batch) {
      Object* object = ref.Get();
      if (!object || !object->IsPending()) continue;
      ClearPending(*object);
      if (object->ActiveInHierarchy() && !object->IsDestroying()) ActivateTree(*object);
    }
  }
}

void Engine::ActivateTree(Object& object) {
  if (object.IsPending() || object.IsDestroying() || !object.ActiveInHierarchy()) return;
  Ref<Object> self(&object);
  object.MarkCreated();
  // Hooks may add or remove components, so the walk goes over a copy of Refs. Before each
  // component it checks that both it and the object are still there and shown, as an earlier hook
  // may have hidden the object.
  std::vector<Ref<Component>> components;
  for (auto& component : object.Components())
    components.emplace_back(component.get());
  for (Ref<Component>& ref : components) {
    if (Component* component = ref.Get(); component && self && object.ActiveInHierarchy()) {
      component->RunCreate();
      // A disabled component still gets its create hook, but no enable hook until SetEnabled.
      if (component->Enabled()) component->RunEnable();
    }
  }
  std::vector<Ref<Object>> children;
  for (auto& child : object.Children())
    children.emplace_back(child.get());
  // A child that a hook has moved to another parent is left out.
  for (Ref<Object>& child : children)
    if (Object* live = child.Get(); live && live->Parent() == &object && live->ActiveSelf()) ActivateTree(*live);
}

void Engine::DeactivateTree(Object& object) {
  if (object.IsPending()) return;
  for (auto& component : object.Components()) {
    // Routines stop before the disable hook runs, and hiding an object ends them for good: showing
    // it again does not resume them.
    if (m_routines->CountOwnedBy(*component)) m_routines->StopAll(*component);
    component->RunDisable();
  }
  std::vector<Ref<Object>> children;
  for (auto& child : object.Children())
    children.emplace_back(child.get());
  // Children hidden in their own right are skipped, having been deactivated when they were hidden.
  for (Ref<Object>& child : children)
    if (Object* live = child.Get(); live && live->ActiveSelf()) DeactivateTree(*live);
}

void Engine::QueueDestroy(Object& object) {
  if (object.IsDestroying()) return;
  if (m_destroyHolds > 0) {
    // A held object is not marked, so it stays fully live and Find still returns it. Asking twice
    // during a hold adds it twice, but on release the second request sees the mark and returns.
    m_heldObjects.emplace_back(&object);
    return;
  }
  object.MarkDestroying();
  m_destroyObjects.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
  if (component.IsDestroying()) return;
  if (m_destroyHolds > 0) {
    m_heldComponents.emplace_back(&component);
    return;
  }
  component.MarkDestroying();
  m_destroyComponents.emplace_back(&component);
}

void Engine::ReleaseDestroys() {
  // Holds nest: with two in force, the first release only lowers the count to 1 and the second
  // queues what was held. A call with no hold does nothing.
  if (m_destroyHolds == 0 || --m_destroyHolds > 0) return;
  std::vector<Ref<Object>> objects = std::move(m_heldObjects);
  std::vector<Ref<Component>> components = std::move(m_heldComponents);
  m_heldObjects.clear();
  m_heldComponents.clear();
  for (Ref<Object>& object : objects)
    if (object) QueueDestroy(*object);
  for (Ref<Component>& component : components)
    if (component) QueueDestroy(*component);
}

void Engine::NotifyComponentDestroyed(Component& component) {
  for (auto& system : m_systems)
    system->OnComponentDestroyed(component);
}

// Lists components parents first, with the persistent scene before the active one, the reverse of
// VisitActive. Components not yet created are left out, so no update or start hook comes before
// the create hook.
void Engine::CollectComponents(std::vector<Ref<Component>>& out) const {
  out.clear();
  std::function<void(Object&)> walk = [&](Object& object) {
    if (!object.ActiveSelf() || object.IsPending()) return;
    for (auto& component : object.Components())
      if (component->Enabled() && component->Created() && !component->IsDestroying()) out.emplace_back(component.get());
    for (auto& child : object.Children())
      walk(*child);
  };
  for (Scene* scene : {m_persistent.get(), m_active.get()})
    for (auto& root : scene->Roots())
      walk(*root);
}

void Engine::RunStarts() {
  CollectComponents(m_scratch);
  // m_scratch is shared by every walk, so a hook that led to another collection would overwrite
  // it; hence the copy.
  std::vector<Ref<Component>> list = m_scratch;
  for (Ref<Component>& ref : list)
    if (Component* component = ref.Get(); component && !component->Started() && component->IsActiveAndEnabled())
      component->RunStart();
}

void Engine::RunHook(void (Component::*hook)()) {
  CollectComponents(m_scratch);
  std::vector<Ref<Component>> list = m_scratch;
  for (Ref<Component>& ref : list) {
    Component* component = ref.Get();
    // Checked again just before the call, since a hook earlier in the list may have disabled,
    // hidden or destroyed this one. Requiring Started keeps an update from coming before the start
    // hook; a component created during the walk waits for the next one.
    if (!component || !component->Started() || !component->IsActiveAndEnabled() || component->IsDestroying()) continue;
    Guard("update", [&] { (component->*hook)(); });
  }
}

void Engine::RunPhysicsSteps() {
  // Time not yet simulated is carried over: with steps of 0.02 s, a frame of 0.05 s runs two steps
  // and leaves 0.01 s for the next. At a time scale of 0 the debt does not grow and no step runs.
  m_physicsDebt += m_time.deltaTime;
  while (m_physicsDebt >= m_time.fixedDeltaTime) {
    m_physicsDebt -= m_time.fixedDeltaTime;
    m_time.inPhysicsStep = true;
    // Starts run before each step, so an object made in one step is started before the next.
    RunStarts();
    RunHook(&Component::OnPhysicsStep);
    for (auto& system : m_systems)
      system->OnPhysicsStep(*this, m_time.fixedDeltaTime);
    m_routines->ResumePhysicsStep();
    m_input.EndPhysicsStep();
    m_time.inPhysicsStep = false;
  }
}

void Engine::FreeObject(Object& object) {
  std::vector<Object*> all;
  std::function<void(Object&)> gather = [&](Object& at) {
    all.push_back(&at);
    for (auto& child : at.Children())
      gather(*child);
  };
  gather(object);
  // Three passes: all destroy hooks run while the whole tree is intact, then the systems hear of
  // each component, and only then is memory freed. A destroy hook can therefore still reach its
  // siblings and children.
  for (Object* at : all)
    for (auto& component : at->Components()) {
      component->MarkDestroying();
      component->RunDestroy();
    }
  for (Object* at : all)
    for (auto& component : at->Components())
      NotifyComponentDestroyed(*component);
  std::unique_ptr<Object> owned =
      object.Parent() ? object.Parent()->Release(object) : object.GetScene().ReleaseRoot(object);
  owned.reset();
}

void Engine::RunDestruction() {
  // Destroy and disable hooks may queue more, so this repeats until both queues are empty.
  while (!m_destroyComponents.empty() || !m_destroyObjects.empty()) {
    std::vector<Ref<Component>> components = std::move(m_destroyComponents);
    m_destroyComponents.clear();
    for (Ref<Component>& ref : components) {
      Component* component = ref.Get();
      if (!component) continue;
      Object& object = component->GetObject();
      m_routines->StopAll(*component);
      component->RunDisable();
      component->RunDestroy();
      NotifyComponentDestroyed(*component);
      object.Free(*component);
    }
    std::vector<Ref<Object>> objects = std::move(m_destroyObjects);
    m_destroyObjects.clear();
    for (Ref<Object>& ref : objects) {
      Object* object = ref.Get();
      // The Ref is empty when an object freed earlier in the batch held this one in its tree.
      if (!object) continue;
      if (object->ActiveInHierarchy()) DeactivateTree(*object);
      // Looked up again because the disable hooks have just run.
      if (ref.Get()) FreeObject(*object);
    }
  }
}

void Engine::AdvanceAsyncLoads() {
  for (auto& load : m_asyncLoads) {
    if (load->isDone) continue;
    // The list is built anew each frame and load->loaded is an index into it, which works because
    // List sorts each folder's files.
    std::vector<std::string> files;
    for (const std::string& folder : m_registry[static_cast<size_t>(load->buildIndex)].preload) {
      auto listed = m_resources->List(folder, true);
      files.insert(files.end(), listed.begin(), listed.end());
    }
    // A few files a frame, so that a progress bar moves and frames keep coming.
    for (int budget = 8; budget > 0 && load->loaded < files.size(); --budget, ++load->loaded)
      for (auto& system : m_systems)
        system->OnPreload(*this, files[load->loaded]);
    // Files count for the first 0.9 and activation for the rest: 20 files give 0.36, 0.72 and 0.9
    // over three frames. With no files it is 0.9 at once.
    load->progress = files.empty() ? 0.9f : 0.9f * static_cast<float>(load->loaded) / static_cast<float>(files.size());
    if (load->loaded >= files.size() && load->allowSceneActivation) {
      load->progress = 1;
      load->isDone = true;
      // RunFrame calls RunSceneChange right after this, so the swap comes in the same frame. If
      // two loads finish together, the later in the list wins.
      m_pendingScene = load->buildIndex;
    }
  }
  std::erase_if(m_asyncLoads, [](auto& load) { return load->isDone; });
}

void Engine::StartWith(int buildIndex) {
  // A bad index is reported by LoadScene and leaves the current scene in place; otherwise the swap
  // happens at once, without waiting for a frame.
  if (!LoadScene(buildIndex)) return;
  RunSceneChange();
}

void Engine::RunSceneChange() {
  m_changedLastFrame = m_pendingScene >= 0;
  if (m_pendingScene < 0) return;
  int index = m_pendingScene;
  // Cleared before the builder runs, so a builder that calls LoadScene queues another change and
  // its request is not lost.
  m_pendingScene = -1;
  for (auto& system : m_systems)
    system->OnSceneUnloading(*this);
  m_active->Unload();
  m_created.clear();
  if (m_services.preferences) {
    m_services.preferences->Commit();
    m_services.preferences->Checkpoint();
  }
  const SceneEntry& entry = m_registry[static_cast<size_t>(index)];
  m_active = std::make_unique<Scene>(*this, entry.name, index);
  // A new generation makes DrawFrame rehearse the scene before first drawing it.
  ++m_sceneGeneration;
  ++m_buildDepth;
  Guard("scene builder", [&] { entry.build(*m_active); });
  --m_buildDepth;
  // Create and enable hooks have run before the systems hear of the new scene; start hooks wait
  // for the next frame's RunStarts.
  FlushCreated();
  for (auto& system : m_systems)
    system->OnSceneLoaded(*this);
}

void Engine::SetApplicationPaused(bool paused) {
  // Repeated pause or resume events do nothing, so hooks see only real changes.
  if (m_appPaused == paused) return;
  m_appPaused = paused;
  m_input.CancelPress();
  CollectComponents(m_scratch);
  std::vector<Ref<Component>> list = m_scratch;
  for (Ref<Component>& ref : list)
    if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
      Guard("application pause", [&] { component->OnApplicationPause(paused); });
  if (m_services.host) Audio().SetPaused(paused);
  // RunFrame returns early while paused and would not reach its own commit, so changes are written
  // here.
  if (m_services.preferences && m_services.preferences->HasPendingChanges()) m_services.preferences->Commit();
}

void Engine::RehearseDrawing(DrawContext& context) {
  // BeginRehearsal stands before the || so that it is called on every system; the other way round,
  // the first true would skip the rest.
  bool any = false;
  for (auto& system : m_systems)
    any = system->BeginRehearsal(*this) || any;
  if (!any) return;
  if (!m_rehearsal) m_rehearsal = std::make_unique<RehearsalRenderer>(context.renderer);
  DrawContext silent{*m_rehearsal, context.viewport};
  for (auto& system : m_systems)
    system->OnDraw(*this, silent);
  for (auto& system : m_systems)
    system->EndRehearsal(*this);
}

void Engine::DrawFrame() {
  // Set first, so that a return for a hidden window leaves it false.
  m_drewLastFrame = false;
  if (!m_services.host || m_services.host->IsHidden()) return;
  platform::Renderer& renderer = Renderer();
  m_viewport.SetOutput(renderer.OutputSize());
  renderer.SetClip(std::nullopt);
  renderer.Clear(kBackdrop);
  for (auto& system : m_systems)
    system->OnBeforeDraw(*this);
  DrawContext context{renderer, m_viewport};
  // Comes after the hidden check, so a scene loaded while the window is hidden is still rehearsed
  // on its first visible frame.
  if (m_drawnGeneration != m_sceneGeneration) {
    m_drawnGeneration = m_sceneGeneration;
    RehearseDrawing(context);
  }
  for (auto& system : m_systems)
    system->OnDraw(*this, context);
  m_lastDrawnScene = m_active->Name();
  m_drewLastFrame = true;
}

bool Engine::RunFrame(double realSeconds, const std::vector<platform::InputEvent>& events) {
  using Kind = platform::InputEvent::Kind;
  for (const platform::InputEvent& event : events) {
    if (event.kind == Kind::Pause) SetApplicationPaused(true);
    if (event.kind == Kind::Resume) SetApplicationPaused(false);
    if (event.kind == Kind::Quit) m_quit = true;
  }
  if (m_quit) return false;
  // Posted functions stay queued during a pause, as they are taken only below.
  if (m_appPaused) return true;  // no frame runs until the pause ends
  if (m_services.host) m_viewport.SetOutput(m_services.host->OutputPixels());

  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(m_postMutex);
    // Swapped out under the lock but run without it, so a function may itself call Post without
    // deadlock; what it posts waits for the next frame.
    posted.swap(m_posted);
  }
  for (auto& fn : posted)
    Guard("main-thread call", fn);

  // A long stall is cut down, which also bounds the physics steps it can cause: with a maximum of
  // 0.1 and a time scale of 0.5, a 3 s gap advances game time by 0.05 s.
  float real = std::min(static_cast<float>(realSeconds), m_time.maximumDeltaTime);
  m_time.unscaledDeltaTime = real;
  m_time.deltaTime = real * m_time.timeScale;
  m_time.unscaledTime += real;
  m_time.time += m_time.deltaTime;
  ++m_time.frameCount;

  // Input is read before physics and updates, so both act on this frame's events.
  m_input.BeginFrame(events, m_viewport, m_sceneGeneration, m_time.timeScale);
  for (auto& system : m_systems)
    system->OnInput(*this);
  RunPhysicsSteps();
  RunStarts();
  RunHook(&Component::OnUpdate);
  m_routines->ResumeFrameWaits();
  m_routines->RunDueInvokes();
  for (auto& system : m_systems)
    system->OnAnimate(*this, m_time.deltaTime, m_time.unscaledDeltaTime);
  RunHook(&Component::OnLateUpdate);
  // The old scene's last picture would never be seen: the new scene is drawn in the very next frame.
  if (m_pendingScene < 0) {
    DrawFrame();
  } else {
    m_drewLastFrame = false;
  }
  m_routines->ResumeEndOfFrame();
  // Destruction follows drawing, so an object destroyed in an update hook can still appear in this
  // frame's picture. It also comes before the scene change, while the old scene still stands.
  RunDestruction();
  AdvanceAsyncLoads();
  RunSceneChange();
  if (!m_commitAfterPresent) CommitPreferences();
  // A quit asked for during the frame lets the frame finish first.
  return !m_quit;
}

void Engine::CommitPreferences() {
  if (m_services.preferences && m_services.preferences->HasPendingChanges()) m_services.preferences->Commit();
}

}  // namespace engine
