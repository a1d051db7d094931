#pragma once
#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace hub_services::look {

struct ScreenSpec {
  std::string name = "Canvas";
  std::string tag = "MainCanvas";  // panels are made under the object with this tag
  int sortingOrder = 0;
  bool backdrop = true;  // the stars over the camera's night; false over a world that draws its own
};

// A screen canvas on the 720 x 1280 reference screen, kept 720 wide from 9:16 to 9:21.
engine::Object& ScreenCanvas(engine::Scene& scene, const ScreenSpec& spec);

// The stars of the night ground over the whole of parent; the night itself is the camera's clear colour.
engine::Object& Backdrop(engine::Object& parent);

}  // namespace hub_services::look
