#pragma once
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/type.h"
#include "platform/text.h"

namespace engine {
class Text;
}

namespace hub_services::look {

struct LabelSpec {
  std::string name = "Text";
  std::string text{};
  float size = type::kBody;
  engine::Color colour = palette::white;
  platform::TextAlign align = platform::TextAlign::Centre;
  Place place = Fill();
  bool takesPointer = false;  // a label lets taps through to what is beneath unless asked
};

// A text in the common type: Quicksand Bold, shrunk to fit its rect so no language is clipped.
engine::Text& Label(engine::Object& parent, const LabelSpec& spec);

}  // namespace hub_services::look
