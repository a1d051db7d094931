#pragma once
#include <functional>
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace engine {
class Object;
class Button;
class Image;
class Text;
}  // namespace engine

namespace hub_services::look {

enum class Style {
  Primary,    // the main action: a bright green slab, ink caption
  Secondary,  // other actions: a raised slab, white caption
  Accent,     // a game's own colour, ink caption
  Round,      // a round single-icon control: pause, close
  Bare,       // no face: a tappable area over art of its own
};

struct ButtonSpec {
  std::string name{};     // the control's name, as tests and the driver find it
  std::string caption{};  // may be empty for an icon button
  std::string icon{};     // sprite path ("common/icon_home"), or empty
  bool tintIcon = true;   // line icons take the caption's colour; full-colour ones (a coin) keep their own
  Style style = Style::Secondary;
  engine::Color accent = palette::go;  // the Accent style's face
  Place place{.size = {260, 96}};
  std::function<void()> onClick{};
};

// What a builder may want to reach again.
struct ButtonParts {
  engine::Object& root;
  engine::Button& button;
  engine::Image& face;
  engine::Text* caption = nullptr;
  engine::Image* icon = nullptr;
};

// A button in the common look; it dips while pressed and dims when unusable. Under a RowLayout it takes its
// share of the row.
ButtonParts Button(engine::Object& parent, const ButtonSpec& spec);

// The face colour of a style.
engine::Color FaceOf(Style style, engine::Color accent);

}  // namespace hub_services::look
