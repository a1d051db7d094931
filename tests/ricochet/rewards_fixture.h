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
#include "ricochet/screens/reward_templates.h"

namespace Ricochet::testing {

// The Ricochet world with its interface: tweens, the UI manager on a canvas, and the reward and mission
// screens registered, with the player record loaded.
class RewardsWorld : public RicochetWorld {
 protected:
  RewardsWorld() {
    engine.AddSystem<engine::TweenSystem>();
    engine.AddSystem<engine::UiSystem>(engine, std::make_unique<engine::testing::FixedWidthText>());
    RegisterRewardTemplates(engine);
    engine::Object& canvas = engine.CreateObject("Canvas");
    canvas.MakeRect();
    canvas.Add<engine::Canvas>();
    manager = &QIB::UI::BuildUiRoot(canvas, {}).manager;
    engine.FlushCreated();
    QIB::Scene::InitializeSingleton();
    Load();
  }
  ~RewardsWorld() override { QIB::TemplateLibrary::Clear(); }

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

}  // namespace Ricochet::testing
