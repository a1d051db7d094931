#pragma once

namespace QIB::Internal {

// What a pooled object's component hears from the pool.
class IReusableObject {
 public:
  virtual ~IReusableObject() = default;
  // The instance was taken, before it is placed and shown.
  virtual void OnActiveReusable() = 0;
  // The instance is being returned, before it is hidden.
  virtual void OnInactiveResuable() = 0;
};

}  // namespace QIB::Internal
