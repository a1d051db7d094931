#pragma once
#include "engine/scene/ref.h"

namespace ball_shooter {

// The static single instance of a scene component: set when it is created, read as empty once its object
// is gone, so nothing of one scene reaches into the next.
template <class T>
class SingleInstance {
 public:
  // The live instance, or null.
  static T* instance() { return Slot().Get(); }

 protected:
  static void Register(T& self) { Slot() = engine::Ref<T>(self); }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace ball_shooter
