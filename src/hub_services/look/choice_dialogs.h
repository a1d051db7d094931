#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/support/math.h"
#include "hub_services/look/button.h"
#include "hub_services/look/countdown.h"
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

// The one continue offer of every game, after a loss: the time left, what going on keeps, then a row of only
// the ways the game offers: those that cost, plain, and the free one last as the main button. Giving up is
// the round close in the corner, and what the countdown does by itself.
struct ContinueSpec {
  std::string name = "Dialog";
  std::string title = "Continue?";
  std::string message{};    // what going on keeps, or does
  std::string seconds{};    // the countdown's first figure; empty: the ring alone
  float detailsHeight = 0;  // room under the message for what the game shows of its own, such as its item
  std::vector<Way> paid{};  // ways that cost, each with its price as the caption
  Way free{};               // the free way, a rewarded video; no name: none is offered
  std::function<void()> onGiveUp{};
};

struct ContinueParts {
  DialogParts dialog;
  CountdownParts countdown;
  engine::Text& message;
  engine::Object& details;          // empty unless the caller asked for room
  std::vector<ButtonParts> paid;    // in the order given
  std::optional<ButtonParts> free;  // the free way's button, when one is offered
};
ContinueParts ContinueDialog(engine::Object& canvas, const ContinueSpec& spec);

}  // namespace hub_services::look
