#pragma once
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_setter.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

// What a test expects to be there; a missing one fails the test rather than crashing it.
template <class T>
T& Must(T* found) {
  if (!found) throw std::logic_error("expected to be there, but missing");
  return *found;
}
template <class T>
T& Of(const Object& object) {
  return Must(object.Get<T>());
}

// Text of fixed widths, so that layouts are exact on any machine: every character is half the size wide,
// a line 1.25 times the size high, and lines break greedily at spaces.
class FixedWidthText final : public TextSetter {
 public:
  platform::TextMetrics Measure(const platform::TextRequest& request) override {
    float advance = request.pixelSize / 2, lineHeight = request.pixelSize * 1.25f * request.lineSpacing;
    platform::TextMetrics metrics;
    std::string_view text = request.utf8;
    float line = 0, widest = 0;
    int lines = 1;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = std::min(text.find(' ', start), text.size());
      float word = static_cast<float>(end - start) * advance;
      if (request.maxWidth > 0 && word > request.maxWidth) metrics.clipped = true;
      float joined = line > 0 ? line + advance + word : word;
      if (request.maxWidth > 0 && line > 0 && joined > request.maxWidth) {
        widest = std::max(widest, line);
        line = word;
        ++lines;
      } else {
        line = joined;
      }
      start = end + 1;
    }
    metrics.width = std::max(widest, line);
    metrics.lines = lines;
    metrics.height = static_cast<float>(lines) * lineHeight;
    return metrics;
  }
  platform::Image Render(const platform::TextRequest& request) override {
    platform::TextMetrics metrics = Measure(request);
    platform::Image image;
    image.width = static_cast<int>(std::lround(metrics.width));
    image.height = static_cast<int>(std::lround(metrics.height));
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 255);
    return image;
  }
};

// An engine with the interface and no host: the window is the reference screen, 720 x 1280 pixels, so a
// reference point (x, y) is the pixel (x, 1280 - y).
class UiFixture : public EngineFixture {
 public:
  UiFixture() : ui(engine.AddSystem<UiSystem>(engine, std::make_unique<FixedWidthText>())) {}

  Object& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0, Scene* scene = nullptr) {
    Object& object = scene ? scene->CreateObject(std::move(name)) : engine.CreateObject(std::move(name));
    object.MakeRect();
    object.Add<Canvas>().SetSortingOrder(sortingOrder);
    return object;
  }
  // A rect under parent: anchored at its centre, at position, of size.
  static Object& MakeRect(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& object = parent.CreateChild(std::move(name));
    RectTransform& rect = object.MakeRect();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
  }
  // A button with a plain image and a caption, counting its clicks.
  Button& MakeButton(Object& parent, std::string name, Vec2 position, Vec2 size, int* clicks = nullptr,
                     std::string caption = "") {
    Object& object = MakeRect(parent, std::move(name), position, size);
    object.Add<Image>();
    Button& button = object.Add<Button>();
    if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
    if (!caption.empty()) {
      Object& label = object.CreateChild("Caption");
      label.MakeRect().Fill();
      label.Add<Text>().SetText(std::move(caption));
    }
    return button;
  }

  // The pointer, at reference-screen points; each step runs one frame.
  static platform::InputEvent At(platform::InputEvent::Kind kind, Vec2 reference) {
    return {kind, reference.x, 1280 - reference.y, 0};
  }
  void Press(Vec2 at) { Frames(1, {At(platform::InputEvent::Kind::PointerDown, at)}); }
  void Move(Vec2 at) { Frames(1, {At(platform::InputEvent::Kind::PointerMove, at)}); }
  void Release(Vec2 at) { Frames(1, {At(platform::InputEvent::Kind::PointerUp, at)}); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Drags in even steps of one frame each.
  void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
    Press(from);
    for (int i = 1; i <= steps; ++i)
      Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (release) Release(to);
  }
  void Wheel(Vec2 at, float lines) {
    Frames(1, {At(platform::InputEvent::Kind::PointerMove, at), {platform::InputEvent::Kind::Wheel, 0, 0, lines}});
  }
  // An object's rect on the reference screen (y up).
  Rect ScreenRect(const Object& object) {
    platform::RectF pixels = ui.PixelRect(object);
    return {pixels.x, 1280 - pixels.y - pixels.h, pixels.w, pixels.h};
  }

  UiSystem& ui;
};

}  // namespace engine::testing
