#pragma once
#include <cstdint>
#include <string>

#include "framework/ui/floating/floating_digit.h"
#include "framework/ui/floating/floating_driver.h"

namespace QIB::UI {

// Shows the board's numbers and words where they happen: a broken brick's score, "BALL +3", "REFLECT".
class FloatingDigitDriver : public FloatingDriver<FloatingDigitDriver, FloatingDigit> {
 public:
  using FloatingDriver::Activate;
  // Shows a number with thousands separators at a world position; null when no pop-up could be made.
  FloatingDigit* Activate(engine::Vec2 position, std::int32_t number, engine::Color colour, float scale);
  // Shows a text as it is.
  FloatingDigit* Activate(engine::Vec2 position, const std::string& text, engine::Color colour, float scale);
};

// A pop-up template of a world label in the common type: size is the line height in its parent's units;
// it is drawn over everything else of its sorting layer.
engine::Template MakeFloatingDigitTemplate(float size = 0.5f, int sortingLayer = 0);

}  // namespace QIB::UI
