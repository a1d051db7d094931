#pragma once
#include <functional>
#include <string>

#include "engine/support/math.h"

namespace engine {
class Object;
class Text;
class Button;
}  // namespace engine

namespace hub_services::look {

struct DialogSpec {
  std::string name{};   // the root's name
  std::string title{};  // empty: no title line
  engine::Vec2 size{600, 560};
  float offsetY = 0;   // the panel's centre above the screen's centre
  float fromTop = -1;  // 0 or more: the panel hangs this far below the screen's top instead
  engine::Color ground = engine::Color::Hex(0x2C2768);  // the panel's face
  bool blocks = true;               // dims and blocks what is beneath; false for a notice that must not
  std::function<void()> onClose{};  // set: a round close button at the top right
  float actionsHeight = 96;         // the height of the row of buttons along the bottom
};

struct DialogParts {
  engine::Object& root;     // over the whole screen: the dim layer
  engine::Object& panel;    // the card itself
  engine::Object& body;     // between the title and the actions
  engine::Object& actions;  // a row: buttons added here share its width
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;
};

// A dialog in the common look: it dims what is beneath, eases in, and has a visible way out when the
// caller gives one.
DialogParts Dialog(engine::Object& canvas, const DialogSpec& spec);

}  // namespace hub_services::look
