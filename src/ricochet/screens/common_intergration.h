#pragma once
#include <functional>

namespace Ricochet {

// The games-service sign-in and sign-out that the main scene hands to every sub-scene.
class ICommonIntergration {
 public:
  virtual ~ICommonIntergration() = default;
  // Asks the games service to sign the local user in; resultCallback runs exactly once with the outcome.
  // Always true.
  virtual bool SignIn(std::function<void(bool)> resultCallback) = 0;
  // Turns the automatic sign-in off; nobody is signed out of the service.
  virtual void SignOut() = 0;
};

}  // namespace Ricochet
