#pragma once
#include <memory>

#include "engine/animation/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/scene.h"
#include "framework/core/template_library.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_root.h"
#include "ricochet/fixture.h"
#include "ricochet/interface_fixture.h"
#include "ricochet/screens/reward_templates.h"

namespace Ricochet::testing {

// The Ricochet world with its interface: tweens, the UI manager on a canvas, and the screens that
// `register_templates` adds, with the player record loaded.
class InterfaceWorld : public RicochetWorld {
 protected:
  explicit InterfaceWorld(void (*register_templates)(engine::Engine&)) {
    engine.AddSystem<engine::TweenSystem>();
    manager = &OpenInterface(engine, register_templates);
    Load();
  }
  ~InterfaceWorld() override { QIB::TemplateLibrary::Clear(); }

  template <class L>
  L& Open(const char* name, QIB::UI::ArgumentList arguments = {}) {
    auto* layer = manager->Open<L>(name, std::move(arguments));
    EXPECT_NE(layer, nullptr) << name;
    Frames(1);
    return *layer;
  }
  bool IsOpen(const char* name) const { return manager->IsOpen(name); }
  std::int32_t Today() const { return engine::FromTicks(clock.LocalTicks()).day; }

  QIB::UI::UiManag* manager = nullptr;
};

// The reward and mission screens alone.
class RewardsWorld : public InterfaceWorld {
 protected:
  RewardsWorld() : InterfaceWorld(RegisterRewardTemplates) {}
};

}  // namespace Ricochet::testing
