#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/viewport.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "platform/input.h"

namespace platform {
class Clock;
class PreferenceStore;
class Host;
class Ads;
class GamesService;
class Audio;
class Renderer;
}  // namespace platform

namespace engine {

class Random;
class RoutineRunner;
class Resources;
struct DrawContext;

// What the engine is handed, so that a run repeats exactly from its seed.
struct Services {
  platform::Host* host = nullptr;
  platform::Clock* clock = nullptr;
  platform::PreferenceStore* preferences = nullptr;
  platform::Ads* ads = nullptr;
  platform::GamesService* games = nullptr;
  Random* random = nullptr;
  std::string language = "en";  // the system's language, as an ISO 639-1 code
  std::string assetRoot;        // the folder holding settings.json and the art, sound and data folders
  std::string dataFolder;       // the writable folder of the player's data
};

// A scene as the registry knows it; its build index is its place in the list.
struct SceneEntry {
  std::string name;
  SceneBuilder build;
  std::vector<std::string> preload;  // resource folders loaded while an asynchronous load shows progress
};

// An asynchronous scene load: progress rises to 0.9 while resources load, and the scene changes once
// activation is allowed.
struct SceneLoad : Tracked {
  int buildIndex = 0;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  size_t loaded = 0;
};

// The engine: scenes and their objects, the frame and its order, time, input and the systems.
class Engine {
 public:
  explicit Engine(Services services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Services& GetServices() const { return m_services; }
  // A number no other engine of this process has had: state kept for one run of the application can tell
  // a later run apart by it, where an address could be the same memory used again.
  std::uint64_t Serial() const { return m_serial; }
  platform::Host& Host() const { return *m_services.host; }
  platform::PreferenceStore& Preferences() const { return *m_services.preferences; }
  platform::Audio& Audio() const;
  Random& GetRandom() const { return *m_services.random; }
  Resources& GetResources() const { return *m_resources; }

  // Scenes, in build-index order.
  void RegisterScene(SceneEntry entry);
  const std::vector<SceneEntry>& Scenes() const { return m_registry; }
  int BuildIndexOf(std::string_view name) const;
  // Changes scene at the end of this frame; asking twice keeps the last request. False for an unknown one.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Loads over several frames, with progress; null for an unknown scene.
  SceneLoad* LoadSceneAsync(int buildIndex);
  // Builds the first scene at once, before any frame, so that the first frame already runs it.
  void StartWith(int buildIndex);
  Scene& ActiveScene() const { return *m_active; }
  // Moves a root object to the scene that survives loads.
  void KeepAcrossLoads(Object& object);
  Scene& PersistentScene() const { return *m_persistent; }
  // Counts scene changes; a press is only released in the scene it began in.
  int SceneGeneration() const { return m_sceneGeneration; }
  // Whether the last frame ended in a scene change.
  bool SceneChangedLastFrame() const { return m_changedLastFrame; }
  // Whether the last frame drew a picture to present. A frame that already knows it will end in a scene
  // change draws none: the next frame follows at once and shows the new scene.
  bool DrewLastFrame() const { return m_drewLastFrame; }
  // A host that shows its frames commits the changed preferences once the picture is up, so that the disk
  // never holds a frame back; otherwise each frame commits at its end.
  void CommitAfterPresent(bool later) { m_commitAfterPresent = later; }
  void CommitPreferences();

  // A new root object in the active scene.
  Object& CreateObject(std::string name);
  // Makes an object from a template under parent (or at the root), named Name + "(Clone)"; its hooks
  // have run when this returns, unless a scene is being built.
  Object& Instantiate(const Template& recipe, Object* parent = nullptr);
  // Active objects only, in both scenes; may find nothing.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    VisitActive([&](Object& object) {
      if (!found) found = object.Get<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> all;
    VisitActive([&](Object& object) {
      for (auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->Enabled()) all.push_back(typed);
      return true;
    });
    return all;
  }
  // Visits every shown object in tree order until visit returns false.
  void VisitActive(const std::function<bool(Object&)>& visit) const;

  Time& GetTime() { return m_time; }
  const Time& GetTime() const { return m_time; }
  void SetTimeScale(float scale) { m_time.timeScale = scale < 0 ? 0 : scale; }
  float TimeScale() const { return m_time.timeScale; }
  // Frames a second that the host aims for; 0 or less: as fast as the display allows (60 here).
  void SetFrameCap(int framesPerSecond) { m_frameCap = framesPerSecond; }
  int FrameCap() const { return m_frameCap > 0 ? m_frameCap : 60; }
  // How far game time has gone past the last physics step, as a share of a step (0 to 1).
  float PhysicsStepFraction() const {
    return m_time.fixedDeltaTime > 0 ? static_cast<float>(m_physicsDebt / m_time.fixedDeltaTime) : 0.0f;
  }

  const Input& GetInput() const { return m_input; }
  Input& MutableInput() { return m_input; }
  const Viewport& GetViewport() const { return m_viewport; }
  // Keeps the drawn area clear of strips along the window's top and bottom that the application draws over
  // it; the next layout and input use the smaller area.
  void SetCoveredEdges(float top, float bottom) { m_viewport.SetCoveredEdges(top, bottom); }

  // Systems run in the order added.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    m_systemsByType[typeid(T)] = system.get();
    m_systems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto found = m_systemsByType.find(typeid(T));
    return found == m_systemsByType.end() ? nullptr : static_cast<T*>(found->second);
  }

  // Runs fn on the main thread at the start of the next frame; safe from any thread.
  void Post(std::function<void()> fn);

  // One frame of real seconds; false once the user has asked to quit.
  bool RunFrame(double realSeconds, const std::vector<platform::InputEvent>& events);
  bool QuitRequested() const { return m_quit; }
  void Quit() { m_quit = true; }
  // The application pause: hooks run, preferences are committed, no frame runs until it ends.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return m_appPaused; }
  // Draws the current state again without running a frame, as under a full-screen ad.
  void Redraw() { DrawFrame(); }
  // The scene that the last drawn frame showed.
  const std::string& LastDrawnScene() const { return m_lastDrawnScene; }

  // Runs a callback so that an error in it ends that callback only: it is logged and counted.
  void Guard(const char* what, const std::function<void()>& fn);
  // Errors caught since start (empty references, exceptions, missing assets and texts).
  int CaughtErrors() const { return m_caughtErrors; }
  void ReportError(std::string_view message);

  // Runs the create and enable hooks of objects made since the last call, in tree order.
  void FlushCreated();
  bool Building() const { return m_buildDepth > 0; }

  // Engine internals.
  RoutineRunner& Routines() const { return *m_routines; }
  void QueueDestroy(Object& object);
  void QueueDestroy(Component& component);
  // While held, a destroy asked for is noted but not yet marked, so that whatever else is told of the same
  // moment still sees the object as it was; the marks are made when the last hold ends. Holds nest.
  void HoldDestroys() { ++m_destroyHolds; }
  void ReleaseDestroys();
  void NoteCreated(Object& object);
  void ActivateTree(Object& object);
  void DeactivateTree(Object& object);
  void NotifyComponentDestroyed(Component& component);
  platform::Renderer& Renderer() const;

 private:
  void RunPhysicsSteps();
  void RunStarts();
  void RunHook(void (Component::*hook)());
  void CollectComponents(std::vector<Ref<Component>>& out) const;
  void RunDestruction();
  void RunSceneChange();
  void AdvanceAsyncLoads();
  void DrawFrame();
  void RehearseDrawing(DrawContext& context);
  void FreeObject(Object& object);

  Services m_services;
  // Draws nothing; made with the first rehearsal and kept, since a text's picture remembers the device
  // that made it.
  std::unique_ptr<platform::Renderer> m_rehearsal;
  std::uint64_t m_serial;
  std::unique_ptr<Resources> m_resources;
  std::unique_ptr<RoutineRunner> m_routines;
  std::vector<SceneEntry> m_registry;
  std::unique_ptr<Scene> m_active;
  std::unique_ptr<Scene> m_persistent;
  int m_pendingScene = -1;
  int m_sceneGeneration = 0;
  std::vector<std::unique_ptr<SceneLoad>> m_asyncLoads;
  Time m_time;
  int m_frameCap = 60;
  Input m_input;
  Viewport m_viewport;
  std::vector<std::unique_ptr<System>> m_systems;
  std::unordered_map<std::type_index, System*> m_systemsByType;
  std::mutex m_postMutex;
  std::vector<std::function<void()>> m_posted;
  std::vector<Ref<Object>> m_created;
  std::vector<Ref<Object>> m_destroyObjects;
  std::vector<Ref<Component>> m_destroyComponents;
  int m_destroyHolds = 0;
  std::vector<Ref<Object>> m_heldObjects;
  std::vector<Ref<Component>> m_heldComponents;
  std::vector<Ref<Component>> m_scratch;
  double m_physicsDebt = 0;
  int m_buildDepth = 0;
  int m_guardDepth = 0;
  int m_caughtErrors = 0;
  bool m_quit = false;
  bool m_appPaused = false;
  std::string m_lastDrawnScene;
  bool m_changedLastFrame = false;
  bool m_drewLastFrame = false;
  bool m_commitAfterPresent = false;
  int m_drawnGeneration = -1;  // the scene generation the last picture showed
};

}  // namespace engine
