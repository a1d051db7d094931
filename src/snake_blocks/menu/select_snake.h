#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
struct Sprite;
class Image;
class Text;
}  // namespace engine

namespace snake_blocks {

// The look of a skin as the row-climb snakes wear it: odd and even segments and the head.
struct SkinLook {
  const engine::Sprite* odd_sprite = nullptr;
  const engine::Sprite* even_sprite = nullptr;
  const engine::Sprite* head_sprite = nullptr;
  engine::Color odd_color, even_color, head_color;
  bool set = false;  // a skin item has filled it in
};

// One item of the skin shop: bought for coins, selected to wear; it also dresses the computer's snake by
// the race level. The chosen skin's look, speed and respawn time are kept in statics, so a race scene
// opened after the menu can still read them.
class SelectSnake : public engine::Component {
 public:
  static engine::Ref<SelectSnake> selected;
  static SkinLook player;    // the player's skin
  static SkinLook opponent;  // the computer's skin
  static engine::Color snake_color, snake_color1;
  static float selected_speed;  // the chosen skin's speed, 0.5 or more
  static float selected_time;   // its respawn time, seconds

  int snake_id = 0;
  int cost = 0;  // coins; 0 is free
  bool in_budget = true;
  float speed = 0.5f, recovery = 0.5f;  // shown as fills
  float time = 3;                       // respawn seconds
  engine::Color my_color;
  engine::Ref<engine::Image> odd_image, even_image, head_image;
  engine::Ref<engine::Image> speed_fill, recovery_fill;
  engine::Ref<engine::Object> buy, desable, use, usg;
  engine::Ref<engine::Text> txt;

  void Select();
  void Buy();
  void Deselect();
  void SetBuy();
  // Dresses the computer's snake when required is this skin's id.
  void SetApponunt(int required);
  // Every skin item of the active scene, shown or not: a level is chosen with the skin panel closed.
  static std::vector<SelectSnake*> Items(engine::Engine& engine);
  bool Owned() const;

  void OnCreate() override;

 private:
  SkinLook Look() const;
};

}  // namespace snake_blocks
