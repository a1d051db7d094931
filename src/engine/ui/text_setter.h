#pragma once
#include <memory>

#include "platform/text.h"

namespace engine {

// Measures and rasterises text for the interface. The system's fonts do it in the game; a test may hand the
// interface a stand-in of fixed widths, so that layouts are exact on any machine.
class TextSetter {
 public:
  virtual ~TextSetter() = default;
  // The room the request takes, in output pixels.
  virtual platform::TextMetrics Measure(const platform::TextRequest& request) = 0;
  // The request as an image just large enough for it; alpha is coverage.
  virtual platform::Image Render(const platform::TextRequest& request) = 0;
};

// Sets text with the system's fonts, chosen per run of text.
std::unique_ptr<TextSetter> MakeFontTextSetter();

}  // namespace engine
