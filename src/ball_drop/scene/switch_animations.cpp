/*
 * Describes keyframed in and out clips for a screen and registers them as two states of an
 * Animator on the screen's root object. Tracks find their targets by object name, such as the
 * card's own name or "Hud", so those names must match the built scene. Both public functions pass
 * their clips to Add, which appends the finishing event and stores the animator in the panel's
 * switchAnim.
 */
#include "ball_drop/scene/switch_animations.h"

#include <utility>
#include <vector>

#include "ball_drop/screens/base_panel.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "hub_services/look/panel_intro.h"

namespace ball_drop {
namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::Keyframe;
using engine::Vec2;

constexpr float kInSeconds = 0.28f;
constexpr float kOutSeconds = 0.16f;

engine::AnimationTrack Alpha(std::string path, std::vector<Keyframe<float>> keys) {
  return engine::MakeTrack<float>(
      std::move(path),
      [](engine::Object& object, float alpha) {
        // A target without a CanvasGroup is left unchanged.
        if (auto* group = object.Get<engine::CanvasGroup>()) group->SetAlpha(alpha);
      },
      std::move(keys));
}

// Both states on the screen's root; the in-state's last moment tells the screen.
void Add(BasePanel& panel, AnimationClip in, AnimationClip out) {
  engine::Ref<BasePanel> screen(panel);
  // Must come before the clip is moved into the animator below. The Ref is tested when the event
  // fires, since the screen may be gone by then.
  in.events.push_back({in.length, [screen] {
                         if (screen) screen->OnAfterAnimIn();
                       }});
  auto& anim = panel.GetObject().Add<engine::Animator>();
  anim.SetUnscaled(true);
  anim.AddState(std::move(in), BasePanel::PANEL_IN);
  anim.AddState(std::move(out), BasePanel::PANEL_OUT);
  panel.switchAnim = anim;
}

}  // namespace

void AddDialogSwitch(BasePanel& panel, engine::Object& card) {
  // The card's own intro would play over these.
  if (auto* intro = card.Get<hub_services::look::PanelIntro>()) intro->SetEnabled(false);
  std::string path = card.Name();
  // The fade-in ends at 0.28 * 0.5 = 0.14 s, halfway through the growth; OutBack carries the scale
  // past 1 before it settles.
  Add(panel,
      {.name = "in",
       .length = kInSeconds,
       .tracks = {engine::ScaleTrack({{0, {0.82f, 0.82f}, Ease::OutBack}, {kInSeconds, {1, 1}}}, path),
                  Alpha(path, {{0, 0}, {kInSeconds * 0.5f, 1}})}},
      {.name = "out",
       .length = kOutSeconds,
       .tracks = {engine::ScaleTrack({{0, {1, 1}, Ease::InQuad}, {kOutSeconds, {0.9f, 0.9f}}}, path),
                  Alpha(path, {{0, 1, Ease::InQuad}, {kOutSeconds, 0}})}});
}

void AddPlaySwitch(BasePanel& panel) {
  // The single Hud key sets it back to -20, since the out clip leaves it at 140.
  Add(panel,
      {.name = "in",
       .length = kInSeconds,
       .tracks = {engine::ScaleTrack({{0, {0.8f, 0.8f}, Ease::OutBack}, {kInSeconds, {1, 1}}}, "Logo"),
                  engine::ScaleTrack({{0, {0.9f, 0.9f}, Ease::OutBack}, {kInSeconds, {1, 1}}}, "Offers"),
                  engine::PositionTrack({{0, {0, -120}, Ease::OutCubic}, {kInSeconds, {0, 36}}}, "BottomBar"),
                  engine::PositionTrack({{0, {0, -20}}}, "Hud")}},
      {.name = "out",
       .length = kOutSeconds,
       .tracks = {engine::PositionTrack({{0, {0, -20}, Ease::InQuad}, {kOutSeconds, {0, 140}}}, "Hud")}});
}

}  // namespace ball_drop
