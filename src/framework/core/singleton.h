#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref.h"
#include "framework/core/log.h"
#include "framework/core/scene.h"
#include "framework/core/type_name.h"
#include "platform/log.h"

namespace QIB::Generic {

namespace detail {
inline void WarnInvalid(const std::string& type) {
  platform::LogWarning("Invalid instance - " + type);
}
inline void WarnDuplicate(const std::string& type) {
  platform::LogInfo("Already allocated instance. Instance type: " + type);
}
}  // namespace detail

// A component of which one instance of T lives at a time: the first made claims the slot and a later one
// only warns; the slot reads as empty once its holder is gone. What claiming it does is the kind's own.
template <class T>
class SoleInstance : public engine::Component {
 public:
  // The live instance, or null with a warning.
  static T* Instance() {
    T* live = Slot().Get();
    if (!live) detail::WarnInvalid(TypeName<T>());
    return live;
  }
  // True when a live instance exists; never warns.
  static bool IsValidInstance() { return Slot().Get() != nullptr; }
  // Resets the live instance, if any.
  static void ResetSystem() {
    if (T* live = Slot().Get()) static_cast<SoleInstance*>(live)->Reset();
  }

  virtual bool IsValidStatus() { return true; }
  void Reset() { OnResetSingleton(); }
  // True when this object holds the slot.
  bool IsTheInstance() const { return Slot().Get() == static_cast<const T*>(this); }

  void OnCreate() override {
    if (Slot().Get()) {
      detail::WarnDuplicate(TypeName<T>());
      return;
    }
    Slot() = engine::Ref<T>(static_cast<T*>(this));
    OnAwakeSingleton();
  }
  void OnDestroy() override {
    if (IsTheInstance()) OnDestroySingleton();
  }

 protected:
  virtual void OnAwakeSingleton() = 0;
  virtual void OnResetSingleton() {}
  virtual void OnDestroySingleton() {}

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

// A scene object with one live instance per type, which lives and dies with its scene. It registers at
// creation and is initialised by the scene's initialisation pass, in ascending InitializeOrder.
template <class T>
class SingletonBehaviour : public SoleInstance<T> {
 public:
  std::int32_t InitializeOrder() const { return m_initializeOrder; }
  void SetInitializeOrder(std::int32_t order) { m_initializeOrder = order; }

 protected:
  void OnAwakeSingleton() override {
    engine::Ref<T> self(static_cast<T*>(this));
    Scene::RegisterSingleton(
        m_initializeOrder,
        [self] {
          if (T* live = self.Get()) static_cast<SingletonBehaviour*>(live)->OnInitialize();
        },
        engine::Ref<engine::Component>(this));
  }
  virtual void OnInitialize() = 0;
  void OnResetSingleton() override { Log::Trace("Reset singletone - " + this->Name()); }
  void OnDestroySingleton() override { Log::Trace("Destroyed singletone - " + this->Name()); }

  std::int32_t m_initializeOrder = -1;
};

// A system object with one live instance per type that survives scene loads when it sits at the root.
// Its owner calls Initialize; it does not register with the scene.
template <class T>
class SystemBehaviour : public SoleInstance<T> {
 public:
  // Readies the system; done reports success. Callers pass none.
  virtual void Initialize(std::function<void(bool)> done = {}) = 0;

 protected:
  void OnAwakeSingleton() override {
    if (!this->GetObject().Parent()) this->GetEngine().KeepAcrossLoads(this->GetObject());
  }
};

// A plain object with one instance, made with T's default constructor on first use.
template <class T>
class GenericSingleton {
 public:
  virtual ~GenericSingleton() = default;
  static T& Instance() {
    if (!Slot()) Slot() = std::make_unique<T>();
    return *Slot();
  }
  virtual bool Initialize() { return true; }
  // Replaces the instance with a fresh one.
  static void Reset() { Slot() = std::make_unique<T>(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

// What an initialiser component readies at creation, in array order.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual std::int32_t InitializeOrder() const = 0;
  virtual void Initialize() = 0;
};

// Calls Initialize on each entry when it is created.
class Initializer : public engine::Component {
 public:
  std::vector<IInitializable*> m_initializableArray;
  void OnCreate() override {
    for (IInitializable* entry : m_initializableArray)
      if (entry) entry->Initialize();
  }
};

}  // namespace QIB::Generic
