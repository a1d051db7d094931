#pragma once
#include <string>
#include <utility>

#include "engine/scene/system.h"

namespace engine {

// Tiles a picture over the bands at the sides of a window wider than the screen's shape, so that they carry on
// the scene's ground rather than lie flat; whatever the scene draws stays inside its drawn area.
class SideBands : public System {
 public:
  // The picture, by sprite path, and the side of one square tile in reference units; an empty path draws nothing.
  SideBands(std::string picture, float tileUnits) : m_picture(std::move(picture)), m_tileUnits(tileUnits) {}
  void OnDraw(Engine& engine, DrawContext& context) override;

 private:
  std::string m_picture;
  float m_tileUnits;
};

}  // namespace engine
