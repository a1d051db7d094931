#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/support/math.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"

namespace hub_services::look {

// One way out of a dialog: a button of its row. An empty icon gives a caption alone.
struct Way {
  std::string name{};
  std::string caption{};
  std::string icon{};
  std::function<void()> onClick{};
};

// A dialog whose row holds the ways it offers, the safe one last and as the main button, the others plain.
struct ChoiceParts {
  DialogParts dialog;
  std::vector<ButtonParts> ways;  // in the order given, the safe one last
};

// The one pause of every game: what the game puts in the body (its switches), its ways out, then Resume.
struct PauseSpec {
  std::string name = "Pause";
  std::string title = "Paused";
  engine::Vec2 size{600, 520};
  std::function<void()> onClose{};  // set: a round close button in the corner that resumes
  std::vector<Way> ways{};
  Way resume{.name = "Play", .caption = "Resume", .icon = "common/icon_play"};
};
ChoiceParts PauseDialog(engine::Object& canvas, const PauseSpec& spec);

// The one leave question of every screen: what leaving keeps, then Leave beside Stay, the safe choice.
struct LeaveSpec {
  std::string name = "Quit";
  std::string title{};
  std::string message{};  // empty: the title says it all, and the card is no taller than its row
  Way leave{.name = "Home", .caption = "Leave"};
  Way stay{.name = "Close", .caption = "Stay"};
  std::function<void()> onClose{};
};
ChoiceParts LeaveDialog(engine::Object& canvas, const LeaveSpec& spec);

}  // namespace hub_services::look
