#pragma once
#include <functional>

namespace ball_shooter {

// The drawing alpha of an interface element, reached through whatever draws it; the builder binds it.
struct ElementAlpha {
  std::function<float()> get;
  std::function<void(float)> set;
  float Get() const { return get ? get() : 1.0f; }
  void Set(float alpha) const {
    if (set) set(alpha);
  }
};

}  // namespace ball_shooter
