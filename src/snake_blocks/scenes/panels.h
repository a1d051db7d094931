#pragma once
#include <functional>
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
namespace hub_services {
class RankBar;
class ExperienceCounter;
}  // namespace hub_services

namespace snake_blocks {

class GameController;

// The pause panel that a pause makes and a resume takes away: "PauseCanvas(Clone)".
const engine::Template& PauseCanvasTemplate();
// The result panel of a run: "Gameover(Clone)".
const engine::Template& ResultPanelTemplate();

// A full-screen tap control with a title and a how-to-play line; its label is what the caller gets.
struct TapOverlay {
  engine::Object& root;
  engine::Text& title;
};
TapOverlay BuildTapOverlay(engine::Object& canvas, const std::string& title, const std::string& howTo,
                           std::function<void()> onTap);

// The bar over a run: the pause button and the score, which the controller writes to.
void BuildHud(engine::Object& canvas, GameController& controller);

// The banner that tells of a mission or quest done during a run, hidden until then: its first child holds
// its label.
engine::Object& BuildToast(engine::Object& canvas);

// The experience row of a result: "+n" and the rank bar with its badge, at y below the top of parent.
void BuildRankRow(engine::Object& parent, float y, hub_services::RankBar& rank, hub_services::ExperienceCounter& xp);

}  // namespace snake_blocks
