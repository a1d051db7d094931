#pragma once
#include <memory>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/template_library.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_root.h"
#include "framework/world.h"

namespace QIB::testing {

// A world with the interface and tweens, a canvas carrying the UI manager, and templates of three kinds of
// layer under "UI/": "Pop" (a popup the back key closes), "Locked" (one it does not), "Hud" and "Tip".
class UiWorld : public World {
 protected:
  UiWorld() {
    engine.AddSystem<engine::TweenSystem>();
    ui = &engine.AddSystem<engine::UiSystem>(engine, std::make_unique<engine::testing::FixedWidthText>());
    AddLayerTemplate("Pop", UI::UILayer::Type::Popup, true);
    AddLayerTemplate("Locked", UI::UILayer::Type::Popup, false);
    AddLayerTemplate("Hud", UI::UILayer::Type::Hud, false);
    AddLayerTemplate("Tip", UI::UILayer::Type::Tip, true);
  }
  ~UiWorld() override { TemplateLibrary::Clear(); }

  static void AddLayerTemplate(const std::string& name, UI::UILayer::Type type, bool backKey) {
    TemplateLibrary::Register("UI/" + name, engine::Template{name, [type, backKey](engine::Object& root) {
                                                               root.MakeRect().Fill();
                                                               root.Add<engine::Image>();
                                                               root.Add<engine::CanvasGroup>();
                                                               auto& layer = root.Add<UI::UILayer>();
                                                               layer.m_layerType = type;
                                                               layer.m_closeByBackkey = backKey;
                                                             }});
  }
  // Builds the canvas and runs the scene's initialisation pass, as a scene start does.
  UI::UiManag& MakeManager(const UI::UiRootSpec& spec = {}) {
    canvas = &engine.CreateObject("Canvas");
    canvas->MakeRect();
    canvas->Add<engine::Canvas>();
    UI::UiRootParts parts = UI::BuildUiRoot(*canvas, spec);
    engine.FlushCreated();
    Scene::InitializeSingleton();
    return parts.manager;
  }
  void BackKey() { engine.RunFrame(1.0 / 60, {{platform::InputEvent::Kind::BackKey, 0, 0, 0}}); }
  void Tap(engine::Vec2 at) {
    engine.RunFrame(1.0 / 60, {engine::testing::UiFixture::At(platform::InputEvent::Kind::PointerDown, at)});
    engine.RunFrame(1.0 / 60, {engine::testing::UiFixture::At(platform::InputEvent::Kind::PointerUp, at)});
  }

  engine::UiSystem* ui = nullptr;
  engine::Object* canvas = nullptr;
};

}  // namespace QIB::testing
