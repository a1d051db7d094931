#pragma once
#include <functional>
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace engine {
class Object;
class Button;
class Text;
}  // namespace engine

namespace hub_services::look {

struct CardSpec {
  std::string name{};      // the control's name
  std::string caption{};   // the game's name
  std::string subtitle{};  // a line beneath, in the accent
  std::string art{};       // the picture, filling the top of the card
  engine::Color accent = palette::classic;
  Place place{.size = {324, 296}};
  float artHeight = 0;  // the picture's height at this size, growing with the card; 0 takes 0.6 of its inner width
  std::function<void()> onClick{};
};

struct CardParts {
  engine::Object& root;
  engine::Button& button;
  engine::Text& caption;
  engine::Text& subtitle;
};

// A game's card: its picture, its name and a line beneath, all one control.
CardParts Card(engine::Object& parent, const CardSpec& spec);

}  // namespace hub_services::look
