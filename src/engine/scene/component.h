#pragma once
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

struct Contact;
struct TriggerContact;
class Engine;

// Identifies a running routine, so it can be stopped; 0 is none.
using RoutineId = int;

// Behaviour attached to an object. The engine calls its hooks; a hook that throws ends that callback, is
// logged and counted, and the game goes on. Hidden objects get no hooks, but for the destroy hook of one
// that was ever created.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  Object& GetObject() const { return *m_object; }
  Transform& GetTransform() const { return m_object->GetTransform(); }
  Engine& GetEngine() const { return m_object->GetEngine(); }
  const std::string& Name() const { return m_object->Name(); }

  bool Enabled() const { return m_enabled; }
  // Enabling runs the enable hook (and the create hook if it has not run) when the object is shown.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_enabled && m_object->ActiveInHierarchy(); }

  // Starts a routine owned by this component: it runs at once to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // Calls fn after seconds of game time, then every repeat seconds if repeat > 0. Ends with this component.
  void Invoke(std::function<void()> fn, float seconds, float repeat = 0);
  void CancelInvokes();
  bool IsInvoking() const;

  // Destroys this component at the end of the frame.
  void Destroy();

  // Engine internals.
  void Bind(Object& object) { m_object = &object; }
  bool Created() const { return m_created; }
  bool Started() const { return m_started; }
  bool EnabledHookDone() const { return m_enableHookDone; }
  void RunCreate();
  void RunEnable();
  void RunDisable();
  void RunStart();
  void RunDestroy();
  bool IsDestroying() const { return m_destroying; }
  void MarkDestroying() { m_destroying = true; }

 public:
  // Hooks, called by the engine only.
  // The object is first shown (even when this component is disabled).
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  // Every physics step of 0.02 s of game time.
  virtual void OnPhysicsStep() {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(const TriggerContact&) {}
  virtual void OnTriggerStay(const TriggerContact&) {}
  virtual void OnTriggerExit(const TriggerContact&) {}
  // The application is paused (true) or resumed (false).
  virtual void OnApplicationPause(bool) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  Object* m_object = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_enableHookDone = false;  // OnEnable ran and OnDisable has not since
  bool m_destroying = false;
};

}  // namespace engine
