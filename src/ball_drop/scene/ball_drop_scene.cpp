/*
 * Assembles the whole game under one root object: collision rules, key listener, screen manager,
 * effects, field and screens. The root is switched off before it gets its first component and is
 * returned still off, for the caller to show. The field comes before the screens, because building
 * them needs both it and the manager's object.
 */
#include "ball_drop/scene/ball_drop_scene.h"

#include <string>

#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/scene/field_builder.h"
#include "ball_drop/scene/screens_builder.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/key_board_listener.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/audio/audio_library.h"
#include "engine/physics/physics_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "hub_services/look/screen.h"

namespace ball_drop {
namespace {

// Files each effect under its bare name: "sound/ball_drop/pop.wav" is fetched as
// "sound/ball_drop/pop" and stored as "pop". Two files that differ only in extension would share
// one entry.
void LoadEffects(engine::Object& root) {
  engine::Object& sfx = root.CreateChild("sfx");
  auto& audio = sfx.Add<AudioSystem>();
  engine::Engine& engine = root.GetEngine();
  auto* clips = engine.GetSystem<engine::AudioLibrary>();
  if (!clips) return;
  for (const std::string& path : engine.GetResources().List("sound/ball_drop")) {
    size_t dot = path.rfind('.');
    std::string clip = path.substr(0, dot);
    std::string name = clip.substr(clip.rfind('/') + 1);
    audio.allMusic[name] = clips->Get(clip);
  }
}

}  // namespace

engine::Object& BuildBallDrop(engine::Scene& scene, BallDropSeam seam) {
  engine::Engine& engine = scene.GetEngine();
  if (auto* physics = engine.GetSystem<engine::PhysicsSystem>()) {
    // Flying balls pass through each other; balls waiting in the cage pile up.
    physics->World().SetLayersCollide(kFlyingLayer, kFlyingLayer, false);
    physics->World().SetLayersCollide(kFlyingLayer, kCagedLayer, false);
  }
  engine::Object& root = scene.CreateObject("BallDrop");
  root.SetActive(false);
  root.Add<KeyBoardListener>();
  auto& manager = root.Add<UIManager>();
  manager.kbl = root.Get<KeyBoardListener>();
  manager.onShown = std::move(seam.onShown);
  manager.onLeft = std::move(seam.onLeft);
  if (auto* clips = engine.GetSystem<engine::AudioLibrary>()) manager.BackgroundMussic = clips->Get("music/ball_drop");
  LoadEffects(root);
  GameSingle& field = BuildField(root);
  // Made in the scene, then moved under the root, so that switching the root on or off takes the
  // screens with it.
  engine::Object& canvas = hub_services::look::ScreenCanvas(
      scene, {.name = "BallDropCanvas", .tag = "BallDropCanvas", .sortingOrder = 10, .backdrop = false});
  canvas.SetParent(&root);
  manager.canvas = canvas.Get<engine::Canvas>();
  BuildScreens(canvas, manager, field);
  return root;
}

}  // namespace ball_drop
