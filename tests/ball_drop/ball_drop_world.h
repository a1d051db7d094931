#pragma once
#include <memory>

#include "ball_drop/field/game_single.h"
#include "ball_drop/scene/ball_drop_scene.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/pass_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/animation/tween_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "hub_services/hub_world.h"

namespace ball_drop::testing {

// The game built into a scene of its own, shown, with physics and tweens, over the hub's test world.
class BallDropWorld : public hub_services::testing::HubWorld {
 protected:
  explicit BallDropWorld(platform::SizeI window = {720, 1280}) {
    host->Resize(window);
    Engine().AddSystem<engine::PhysicsSystem>();
    Engine().AddSystem<engine::TweenSystem>();
    // A scene change still pending when the fixture goes is run by the hub world's teardown, after this part of
    // the fixture is gone; the scene then builds with nobody to tell.
    Engine().RegisterScene({"home",
                            [self = m_self](engine::Scene& scene) {
                              engine::Object& camera = scene.CreateObject("Main Camera");
                              camera.SetTag("MainCamera");
                              camera.Add<engine::Camera>();
                              engine::Object& built = BuildBallDrop(scene, {.onShown =
                                                                                [self] {
                                                                                  if (*self) ++(*self)->shown;
                                                                                },
                                                                            .onLeft =
                                                                                [self] {
                                                                                  if (*self) ++(*self)->left;
                                                                                }});
                              if (*self) (*self)->root = &built;
                            },
                            {}});
    Engine().LoadScene(0);
    Frames(1);
  }

  // Shows the game on its start menu.
  void Enter() {
    root->SetActive(true);
    Frames(2);
  }
  GameSingle& Field() { return *Panel().field; }
  GamePanel& Panel() { return *GamePanel::instance(); }
  UIManager& Manager() { return *UIManager::selfInstance(); }
  bool Shown(const engine::Ref<BasePanel>& panel) { return panel && panel->GetObject().ActiveSelf(); }
  // Runs frames until done holds, at most seconds of frames; whether it held.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // Aims at a world point with a tap, as a player does, and lets go.
  void TapAim(engine::Vec2 point) {
    Field().StartTouch(point);
    Field().EndTouch(point);
  }

  ~BallDropWorld() override { *m_self = nullptr; }

  engine::Ref<engine::Object> root;
  int shown = 0;
  int left = 0;

 private:
  std::shared_ptr<BallDropWorld*> m_self = std::make_shared<BallDropWorld*>(this);
};

}  // namespace ball_drop::testing
