#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace snake_blocks {

// A world of the race menu: its progress out of 12 counts up on its label and fills its bar, and a tap
// opens its level panel.
class MapManager : public engine::Component {
 public:
  static int index;  // the world chosen last
  int world = 1;
  std::string map = "World 1  ";
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Image> fill;
  float target = 0;
  int target_val = 0;
  float curr_fill = 0, curr_val = 0;
  engine::Ref<engine::Object> _screen;  // the world's level panel
  void Select();
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowInfo();
};

// A panel of level buttons: each shows its number across the panels, so the second panel goes on from
// where the first ends.
class PanelManager : public engine::Component {
 public:
  void OnCreate() override;
};

// The chosen background of a race: child number id shown.
class LoadTheme : public engine::Component {
 public:
  void OnStart() override;
};

// One item of the theme list.
class ThemeSelect : public engine::Component {
 public:
  static engine::Ref<ThemeSelect> selected;
  static int id;  // the chosen theme
  static constexpr int kThemes = 4;
  int theme_id = 0;
  engine::Ref<engine::Object> use, usg;
  void Select();
  void Deselect();
  void OnCreate() override;
};

}  // namespace snake_blocks
