/*
 * Binds the protected store in OnCreate, then in OnStart initialises it if it was bound and loads
 * scene 1. A failed binding is reported but does not hold back the scene load.
 */
#include "hub_services/start/init_controller.h"

#include <string>

#include "engine/scene/engine.h"
#include "hub_services/protected_prefs.h"
#include "hub_services/settings.h"

namespace hub_services {

void InitController::OnCreate() {
  engine::Engine& engine = GetEngine();
  const engine::Services& services = engine.GetServices();
  std::string error;
  const Settings* settings = Settings::OfRun(engine, error);
  std::optional<ProtectedPrefsKeys> keys;
  if (settings) keys = ProtectedPrefsKeys::FromSettings(*settings, error);
  if (!keys || !services.preferences || !services.random) {
    // error is empty when the keys were read but a service is null, hence the fallback text.
    engine.ReportError("start-up: " + (error.empty() ? std::string("no preference store") : error));
    return;
  }
  ProtectedPrefs::Bind(*services.preferences, *keys, *services.random);
}

void InitController::OnStart() {
  if (ProtectedPrefs::BoundStore()) ProtectedPrefs::Init();
  GetEngine().LoadScene(1);
}

}  // namespace hub_services
