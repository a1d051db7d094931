#pragma once
#include <string>

#include "engine/render/drawable.h"
#include "platform/renderer.h"
#include "platform/text.h"

namespace engine {

// A label in the world, such as a brick's number: its line height is Size world units.
class WorldText : public Drawable {
 public:
  ~WorldText() override;
  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  float Size() const { return m_size; }
  void SetSize(float worldUnits);
  Color GetColor() const { return m_colour; }
  void SetColor(Color colour);
  void SetAlign(platform::TextAlign align) { m_align = align; }

  void Draw(const WorldView& view) override;
  void OnDestroy() override;

 private:
  void Release();
  std::string m_text;
  float m_size = 0.4f;
  Color m_colour = Color::White();
  platform::TextAlign m_align = platform::TextAlign::Centre;
  platform::TextureId m_texture = 0;
  std::string m_renderedText;
  int m_renderedPixels = 0;
  platform::SizeI m_pixels;
};

}  // namespace engine
