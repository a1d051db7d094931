#pragma once
#include <memory>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/scene.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_root.h"

namespace Ricochet::testing {

// The UI manager on a canvas of its own, after the screens that `register_templates` adds, with the scene's
// singletons started as a scene's start-up would.
inline QIB::UI::UiManag& OpenInterface(engine::Engine& engine, void (*register_templates)(engine::Engine&)) {
  engine.AddSystem<engine::UiSystem>(engine, std::make_unique<engine::testing::FixedWidthText>());
  register_templates(engine);
  engine::Object& canvas = engine.CreateObject("Canvas");
  canvas.MakeRect();
  canvas.Add<engine::Canvas>();
  QIB::UI::UiManag& manager = QIB::UI::BuildUiRoot(canvas, {}).manager;
  engine.FlushCreated();
  QIB::Scene::InitializeSingleton();
  return manager;
}

}  // namespace Ricochet::testing
