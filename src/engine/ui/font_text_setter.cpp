// Kept apart from the interface system, so that a program which hands the interface its own text setter
// does not need the fonts.
#include "engine/ui/text_setter.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

class FontTextSetter final : public TextSetter {
 public:
  platform::TextMetrics Measure(const platform::TextRequest& request) override {
    return platform::MeasureText(request);
  }
  platform::Image Render(const platform::TextRequest& request) override { return platform::RenderText(request); }
};

}  // namespace

std::unique_ptr<TextSetter> MakeFontTextSetter() {
  return std::make_unique<FontTextSetter>();
}

UiSystem::UiSystem(Engine& engine) : UiSystem(engine, MakeFontTextSetter()) {}

}  // namespace engine
