/*
 * Runs a numbered block from its drawn value to its removal, and clears field objects the snake
 * has left behind. Creation finds the snake, draws a value and starts sorting the side bars; each
 * update then compares heights with the head and looks for a spent life. Whatever lowers life
 * leaves the break to the next update. Breaking reports progress and plays a burst, while removal
 * for distance or overlap does neither.
 */
#include "snake_blocks/block_break/auto_destroy.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/meta/run_progress.h"
#include "snake_blocks/block_break/block_rules.h"
#include "snake_blocks/block_break/block_tone.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

namespace {
SnakeMovement* FindSnake(const engine::Engine& engine) {
  engine::Object* manager = engine.FindWithTag("SnakeManager");
  return manager ? manager->Get<SnakeMovement>() : nullptr;
}
// The head's y, when the snake has one.
bool HeadY(const SnakeMovement* snake, float& y) {
  // Without a snake, or with one that has no children, y stays untouched and the distance checks
  // remove nothing.
  if (!snake || snake->GetObject().ChildCount() == 0) return false;
  y = snake->GetObject().Child(0).GetTransform().Position().y;
  return true;
}
// The tolerance is on the squared distance, so the places must be less than 0.00001 apart.
bool SamePlace(const engine::Object& a, const engine::Object& b) {
  return (a.GetTransform().Position() - b.GetTransform().Position()).LengthSquared() < 1e-10f;
}
void DisableColliders(engine::Object& object) {
  for (auto& component : object.Components())
    if (auto* collider = dynamic_cast<engine::Collider*>(component.get())) collider->SetEnabled(false);
}
// DisableColliders handles one object's own components, so this walks all descendants to reach
// "Sides" at any depth.
void DisableSides(engine::Object& object) {
  for (auto& child : object.Children()) {
    if (child->Name() == "Sides") DisableColliders(*child);
    DisableSides(*child);
  }
}
}  // namespace

void AutoDestroy::OnCreate() {
  SM = FindSnake(GetEngine());
  if (!thisTextMesh) thisTextMesh = GetObject().GetInChildren<engine::WorldText>();
  GameController* controller = GameController::_instance();
  int parts = SM ? static_cast<int>(SM->BodyParts.size()) : 0;
  // The snake must be found before this, as its part count can bound the draw; without a snake it
  // counts as 0.
  SetValue(DrawBlockValue(GetEngine().GetRandom(), GameController::SCORE, parts, controller && controller->isReMatch));
  ToDestroy.clear();
  ToUnparent.clear();
  StartRoutine(SortSideBars());
  dontMove = false;
}

void AutoDestroy::OnStart() {
  initialPos = GetTransform().Position();  // the spawner places a block after making it
}

void AutoDestroy::SetValue(std::int64_t value) {
  life = blockLife = blockLife1 = value;
  lifeForColor = static_cast<float>(value);
  UpdateText();
  SetBoxColor();
}

void AutoDestroy::UpdateText() {
  if (thisTextMesh) thisTextMesh->SetText(std::to_string(life));
}

void AutoDestroy::SetBoxColor() {
  int rgb[3];
  // A value of 0 or less leaves the last colour in place, and Break then hands that colour to the
  // burst.
  if (BlockColour(lifeForColor, maxLifeForRed, rgb))
    if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) sprite->SetColor(BlockTone(rgb));
  float scale = 1;
  if (BlockScale(life, blockLife1, scale)) GetTransform().SetLocalScale(scale);
}

// Bars are held by reference and tested before use, since they may vanish during the pauses. None
// is detached or destroyed until all are sorted: four bars take about 0.04 seconds.
engine::Routine AutoDestroy::SortSideBars() {
  std::vector<engine::Ref<engine::Object>> bars;
  for (auto& child : GetObject().Children())
    if (child->Tag() == "Bar") bars.emplace_back(child.get());
  for (auto& bar : bars) {
    if (DrawInt(GetEngine().GetRandom(), 0, 5) == 1)
      ToUnparent.push_back(bar);
    else
      ToDestroy.push_back(bar);
    co_await engine::Seconds(0.01f);
  }
  // Detached bars are no longer children of the block, so they can outlast it.
  for (auto& bar : ToUnparent)
    if (bar) bar->SetParent(nullptr, true);
  for (auto& bar : ToDestroy)
    if (bar) bar->Destroy();
}

void AutoDestroy::OnUpdate() {
  if (dontMove) GetTransform().SetPosition(initialPos);
  float headY = 0;
  // With the head at y 25, a block at 14.9 goes and one at 15 stays.
  if (HeadY(SM.Get(), headY) && GetTransform().Position().y - headY < -10) {
    GetObject().Destroy();
    return;
  }
  lifeForColor = static_cast<float>(life);
  // A broken block exists for another 0.7 seconds, so without the flag each update would break and
  // report it again.
  if (life <= 0 && !m_broken) Break();
}

void AutoDestroy::Break() {
  m_broken = true;
  // life is 0 or below by now, so the value it appeared with is reported.
  if (auto* progress = hub_services::RunProgress::_instance()) progress->BlockBroken(blockLife1);
  // The object has to stay while the burst plays, so it is hidden and stops colliding instead of
  // being destroyed at once.
  if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  if (thisTextMesh) thisTextMesh->SetEnabled(false);
  DisableColliders(GetObject());
  DisableSides(GetObject());
  engine::Object* burstObject = GetObject().FindChild("burst");
  if (auto* burst = burstObject ? burstObject->Get<engine::ParticleSystem>() : nullptr) {
    // The burst takes the block's own colour.
    if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) {
      burst->Settings().startColour = sprite->GetColor();
      burst->Settings().endColour = sprite->GetColor().WithAlpha(0);
    }
    if (!burst->IsEmitting()) burst->Play();
  }
  // The block may be removed for distance before the delay ends, so the delayed call tests a
  // reference first.
  engine::Ref<engine::Object> self(GetObject());
  Invoke(
      [self] {
        if (self) self->Destroy();
      },
      0.7f);
}

// Goes by tags, whereas the contact handlers compare names.
void AutoDestroy::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (contact.other && (contact.other->Tag() == "SimpleBox" || GetObject().Tag() == "Box")) contact.other->Destroy();
}

void AutoDestroy::OnContactBegin(const engine::Contact& contact) {
  // Two single blocks on one place: the smaller goes, or both when they are equal; each side sees to itself.
  if (!contact.other || GetObject().Name() != "Box" || contact.other->Name() != "Box") return;
  auto* other = contact.other->Get<AutoDestroy>();
  // With lives of 5 and 8, the 5 finds 5 <= 8 and goes, while the 8 stays.
  if (other && SamePlace(GetObject(), *contact.other) && life <= other->life) GetObject().Destroy();
}

// No values are compared here: the "Box" gives way to the "SimpleBox" whatever it holds.
void AutoDestroy::OnContactEnd(const engine::Contact& contact) {
  if (contact.other && GetObject().Name() == "Box" && contact.other->Name() == "SimpleBox" &&
      SamePlace(GetObject(), *contact.other))
    GetObject().Destroy();
}

void AutoDestroyBar::OnCreate() {
  // Looked up once; while SM is empty, the update removes nothing.
  SM = FindSnake(GetEngine());
}

void AutoDestroyBar::OnUpdate() {
  float headY = 0;
  if (HeadY(SM.Get(), headY) && GetTransform().Position().y - headY < -10) GetObject().Destroy();
}

}  // namespace snake_blocks
