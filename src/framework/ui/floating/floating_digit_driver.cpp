/*
 * Takes a pop-up from the base driver's pool, or a new one, and fills it with text; numbers are
 * formatted first and then follow the text path.
 */
#include "framework/ui/floating/floating_digit_driver.h"

#include "engine/render/world_text.h"
#include "engine/support/format.h"

namespace QIB::UI {

FloatingDigit* FloatingDigitDriver::Activate(engine::Vec2 position, std::int32_t number, engine::Color colour,
                                             float scale) {
  return Activate(position, engine::Format("{0:n0}", number), colour, scale);
}

FloatingDigit* FloatingDigitDriver::Activate(engine::Vec2 position, const std::string& text, engine::Color colour,
                                             float scale) {
  FloatingDigit* digit = Activate();
  if (!digit) return nullptr;
  // Counts only pop-ups really obtained, starting from m_startDepth.
  ++m_depth;
  digit->Activate(position, text, colour, scale);
  return digit;
}

engine::Template MakeFloatingDigitTemplate(float size, int sortingLayer) {
  return {"FloatingDigit", [size, sortingLayer](engine::Object& root) {
            // The label goes on before FloatingDigit, whose OnCreate looks for it once and doesn't
            // retry.
            auto& label = root.Add<engine::WorldText>();
            label.SetSize(size);
            label.SetSortingLayer(sortingLayer);
            label.SetSortingOrder(100);
            root.Add<FloatingDigit>();
          }};
}

}  // namespace QIB::UI
