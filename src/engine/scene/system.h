#pragma once
#include <string>

namespace engine {

class Engine;
class Object;
class Component;
struct DrawContext;

// A part of the engine that takes its turn in each frame: physics, tweens, the interface's pointer
// handling, drawing. Systems are added once when the engine is made and run in the order added.
class System {
 public:
  virtual ~System() = default;
  // Input has been gathered; the interface delivers presses and clicks here.
  virtual void OnInput(Engine&) {}
  // One physics step of dt game seconds, after the components' physics-step hooks.
  virtual void OnPhysicsStep(Engine&, float) {}
  // After the updates and routines: tweens and other timed animation. dt is game time, real is unscaled.
  virtual void OnAnimate(Engine&, float, float) {}
  // After the late updates, before drawing.
  virtual void OnBeforeDraw(Engine&) {}
  virtual void OnDraw(Engine&, DrawContext&) {}
  // Before a new scene's first picture the engine may rehearse its drawing once. A system that would make
  // costly things while drawing (rasterised pictures) answers true, only notes them while the rehearsal draws,
  // and makes them all at once when it ends; the picture itself is then drawn as in any frame.
  virtual bool BeginRehearsal(Engine&) { return false; }
  virtual void EndRehearsal(Engine&) {}
  // A component is about to be freed; drop what refers to it.
  virtual void OnComponentDestroyed(Component&) {}
  // The active scene is about to be unloaded, or a new one has just been built.
  virtual void OnSceneUnloading(Engine&) {}
  virtual void OnSceneLoaded(Engine&) {}
  // Loads one asset ahead of a scene that an asynchronous load is bringing in.
  virtual void OnPreload(Engine&, const std::string&) {}
};

}  // namespace engine
