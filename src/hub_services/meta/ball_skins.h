#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Engine;
struct Sprite;
}  // namespace engine

namespace hub_services {

// The ball skins of the skin shop: eight, the first free. Drawn white, since the ball shooter tints its
// balls with the player's colour.
inline constexpr int kBallSkins = 8;
struct BallSkin {
  const char* sprite;  // "skins/ball_0"
  const char* name;
  int price;  // coins; 0 for the free one
};
const std::array<BallSkin, kBallSkins>& BallSkins();

// The skin in use: the plain entry "Ball", read as 0 when it is missing or outside the list.
int ChosenBall(engine::Engine& engine);
// Whether a skin is owned: the free one always, the others once 0 is stored under their index's text.
bool BallOwned(engine::Engine& engine, int skin);

// Keeps the skins' sprites for every scene; made once, in the start-up scene, and kept across loads.
class SetBakk : public engine::Component {
 public:
  static SetBakk* _instance();
  std::vector<const engine::Sprite*> allBallSprite;
  // The chosen skin's sprite; null when the list is empty.
  const engine::Sprite* GetSprite();
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Ref<SetBakk>& Slot();
};

// Dresses its object's sprite renderer in the chosen skin every frame, and as soon as it is shown, so a ball
// made mid-frame never shows the plain sprite.
class BallGIvenScript : public engine::Component {
 public:
  void OnEnable() override { Dress(); }
  void OnUpdate() override { Dress(); }

 private:
  void Dress();
};

// Dresses an opposing ball in another skin than the player's: the next one, or the one before the last.
class Enemy_ChangeSprite : public engine::Component {
 public:
  std::vector<const engine::Sprite*> allsprite;
  void OnStart() override;
};

// Makes the skin keeper on an object of the scene being built, with every skin's sprite.
void BuildBallSkins(engine::Object& object);

}  // namespace hub_services
