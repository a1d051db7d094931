/*
 * Lists the ball skins, reads the chosen and owned ones from the preferences, and dresses balls in
 * them. BuildBallSkins fills a SetBakk with sprites in list order; it survives scene loads and is
 * found through one static slot, from which BallGIvenScript takes the chosen sprite.
 * Enemy_ChangeSprite uses its own list instead.
 */
#include "hub_services/meta/ball_skins.h"

#include <string>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "platform/preferences.h"

namespace hub_services {

const std::array<BallSkin, kBallSkins>& BallSkins() {
  // The position in this list is what the preferences store, for the choice and for ownership, so
  // moving an entry would change what players have.
  static const std::array<BallSkin, kBallSkins> skins{{
      {"skins/ball_0", "Pearl", 0},
      {"skins/ball_1", "Stripe", 500},
      {"skins/ball_2", "Dots", 1000},
      {"skins/ball_3", "Ring", 1500},
      {"skins/ball_4", "Star", 2000},
      {"skins/ball_5", "Swirl", 3000},
      {"skins/ball_6", "Checker", 4000},
      {"skins/ball_7", "Gem", 5000},
  }};
  return skins;
}

int ChosenBall(engine::Engine& engine) {
  std::int64_t stored = engine.Preferences().GetInt("Ball", 0);
  // The range is checked on the 64-bit value, before it is narrowed to int.
  return stored < 0 || stored >= kBallSkins ? 0 : static_cast<int>(stored);
}

bool BallOwned(engine::Engine& engine, int skin) {
  if (skin < 0 || skin >= kBallSkins) return false;
  // The default of 1000 only has to differ from 0: a skin with no stored entry then counts as not
  // owned.
  return BallSkins()[static_cast<size_t>(skin)].price == 0 ||
         engine.Preferences().GetInt(std::to_string(skin), 1000) == 0;
}

engine::Ref<SetBakk>& SetBakk::Slot() {
  static engine::Ref<SetBakk> live;
  return live;
}

SetBakk* SetBakk::_instance() {
  return Slot().Get();
}

void SetBakk::OnCreate() {
  // The newest keeper takes the slot.
  Slot() = engine::Ref<SetBakk>(*this);
  GetEngine().KeepAcrossLoads(GetObject());
}

void SetBakk::OnDestroy() {
  // A keeper that has been replaced must not clear the slot of its successor.
  if (Slot().Get() == this) Slot() = nullptr;
}

const engine::Sprite* SetBakk::GetSprite() {
  if (allBallSprite.empty()) return nullptr;
  int chosen = ChosenBall(GetEngine());
  // The sprite list may be shorter than the skin list; the first sprite stands in then.
  if (chosen >= static_cast<int>(allBallSprite.size())) chosen = 0;
  return allBallSprite[static_cast<size_t>(chosen)];
}

void BallGIvenScript::Dress() {
  SetBakk* skins = SetBakk::_instance();
  auto* renderer = GetObject().Get<engine::SpriteRenderer>();
  if (!skins || !renderer) return;
  // With no sprite to give, the renderer keeps the one it has.
  if (const engine::Sprite* sprite = skins->GetSprite()) renderer->SetSprite(sprite);
}

void Enemy_ChangeSprite::OnStart() {
  auto* renderer = GetObject().Get<engine::SpriteRenderer>();
  if (!renderer || allsprite.empty()) return;
  int chosen = ChosenBall(GetEngine());
  // With eight sprites, chosen 3 gives 4 and chosen 7 gives 6.
  int other = chosen + 1 < static_cast<int>(allsprite.size()) ? chosen + 1 : chosen - 1;
  // Catches a list too short for the choice: one sprite and chosen 0 give -1, which becomes 0.
  if (other < 0 || other >= static_cast<int>(allsprite.size())) other = 0;
  renderer->SetSprite(allsprite[static_cast<size_t>(other)]);
}

void BuildBallSkins(engine::Object& object) {
  auto& keeper = object.Add<SetBakk>();
  if (auto* sprites = object.GetEngine().GetSystem<engine::SpriteLibrary>())
    for (const BallSkin& skin : BallSkins())
      keeper.allBallSprite.push_back(sprites->Get(skin.sprite));
}

}  // namespace hub_services
