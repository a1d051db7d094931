/*
 * Turns physics contacts on a snake part into game effects: the head loses parts and scores on
 * blocks, and collects what it enters. The power flags in the player record link the two halves,
 * since PickUp sets them and HitBlock and PullFood read them to choose their behaviour. Each hit
 * removes the current head through LoseHead, which makes the next part in the snake's list the
 * head for later contacts. The count label is handed along so that it outlives the part carrying
 * it.
 */
#include "snake_blocks/block_break/hit_box_behavior.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "hub_services/meta/run_progress.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/preferences.h"
#include "snake_blocks/block_break/auto_destroy.h"
#include "snake_blocks/block_break/block_rules.h"
#include "snake_blocks/block_break/food_behavior.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

namespace {
hub_services::SoundManager* Sound() {
  return hub_services::SoundManager::_inter();
}
engine::Object* LabelOf(const SnakeMovement& snake) {
  return snake.PartsAmountTextMesh ? &snake.PartsAmountTextMesh->GetObject() : nullptr;
}
}  // namespace

void HitBoxBehavior::OnCreate() {
  SM = GetObject().GetInParent<SnakeMovement>();
}

bool HitBoxBehavior::IsHead() const {
  // A head that is already being destroyed no longer counts, so it cannot take a second hit or
  // pick-up.
  return SM && SM->Head() == &GetObject() && !GetObject().IsDestroying();
}

void HitBoxBehavior::OnUpdate() {
  KeepLabel();
  PullFood();
}

void HitBoxBehavior::KeepLabel() {
  if (!SM) return;
  engine::Object* head = SM->Head();
  engine::Object* label = LabelOf(*SM);
  // Every part runs this each frame, but once one of them has attached the label, the rest stop
  // here.
  if (!head || !label || head->FindChild(label->Name())) return;
  label->SetParent(head);
  label->GetTransform().SetLocalPosition({0, 0.5f});
}

// Runs on every part, so the pull adds up: with ten parts, a pellet in range can move ten steps in
// one frame.
void HitBoxBehavior::PullFood() {
  auto* record = hub_services::PlayerDataManager::Instance(GetEngine());
  engine::Engine& engine = GetEngine();
  // The pull is a fixed step a frame, so it must stand still with the clock while paused.
  if (!SM || !record || record->fields.MagnetPower != 1 || engine.TimeScale() == 0) return;
  engine::Object* head = SM->Head();
  if (!head) return;
  engine::Vec2 target = head->GetTransform().Position();
  float step = 0.6f * engine.GetTime().fixedDeltaTime;
  for (engine::Object* food : engine.FindAllWithTag("Food")) {
    engine::Vec2 at = food->GetTransform().Position();
    float distance = engine::Distance(at, target);
    // Leaves out pellets 2 or more units away, and those exactly on the head, where the division
    // by distance below would be by zero.
    if (distance >= 2 || distance <= 0) continue;
    // A pellet within one step lands on the head instead of overshooting it.
    food->GetTransform().SetPosition(distance <= step ? target : at + (target - at) * (step / distance));
  }
}

void HitBoxBehavior::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other || contact.other->Tag() != "SimpleBox") return;
  auto* block = contact.other->Get<AutoDestroy>();
  if (!block) return;
  if (IsHead()) {
    HitBlock(*block);
    return;
  }
  // A part behind the head brushing past a block leaves it where it is.
  if (auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>())
    if (contact.collider && contact.otherCollider)
      physics->World().IgnorePair(contact.collider->Id(), contact.otherCollider->Id(), true);
  block->dontMove = true;
}

// Needs SM to be set, which IsHead has checked on the way here. The label moves to the second part
// before the head is destroyed, and DropPart takes the head off the list at once, so Head()
// already returns the next part when this is done.
void HitBoxBehavior::LoseHead() {
  SnakeMovement& snake = *SM;
  if (engine::Object* label = LabelOf(snake)) {
    if (snake.BodyParts.size() > 1) {
      label->SetParent(snake.BodyParts[1].Get());
      label->GetTransform().SetLocalPosition({0, 0.5f});
    } else {
      label->SetParent(nullptr, true);
    }
  }
  GetObject().Destroy();
  snake.DropPart(GetObject());
}

// With neither the speed nor the score power on, the hit is settled in chunks by HitByChunks.
// Either power limits the cost to the head alone.
void HitBoxBehavior::HitBlock(AutoDestroy& block) {
  // A block already at 0 is bursting: it takes nothing and costs nothing.
  if (block.life <= 0 || block.Broken()) return;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (auto* sound = Sound()) sound->Block();
  bool speed = record.fields.XSpeedPower == 1;
  bool doubled = record.fields.XScorePower == 1;
  if (!speed && !doubled) {
    HitByChunks(block);
    return;
  }
  LoseHead();
  if (speed) {
    // Speed clears the whole block for one part: a block of 5 scores 5, or 10 with the score power
    // on too. The score has to be added before life is set to 0.
    GameController::SCORE += (doubled ? 2 : 1) * block.life;
    block.life = 0;
    return;
  }
  // With only the score power, each head takes 1 off the block for 2 points.
  GameController::SCORE += 2;
  block.life -= 1;
  block.UpdateText();
  block.lifeForColor = static_cast<float>(block.life);
  block.SetBoxColor();
}

void HitBoxBehavior::HitByChunks(AutoDestroy& block) {
  SnakeMovement& snake = *SM;
  // Counted before LoseHead, so the number given to ResolveChunkHit includes the head.
  int parts = static_cast<int>(snake.BodyParts.size());
  // Outside play, a hit still costs the head but leaves the block and the score unchanged.
  if (GameController::gameState != GameController::GameState::GAME) {
    LoseHead();
    return;
  }
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  snake_blocks::ChunkHit hit =
      ResolveChunkHit(block.life, block.blockLife, block.blockLife1, parts, prefs.GetFloat("currentValue", 1));
  // Worked out while block.life still holds the value from before the hit.
  life = block.life - ChunkOf(block.life, block.blockLife, block.blockLife1);
  setValue = hit.amount;
  LoseHead();
  // Starts at 1 because LoseHead has already taken one part: a hit of 4 on a snake of 10 removes
  // the head and three from the tail, leaving 6. The loop itself never removes the last remaining
  // part.
  for (std::int64_t lost = 1; lost < hit.amount && snake.BodyParts.size() > 1; ++lost) {
    engine::Object& tail = *snake.BodyParts.back();
    if (engine::Object* label = LabelOf(snake); label && label->Parent() == &tail) label->SetParent(nullptr, true);
    tail.Destroy();
    snake.DropPart(tail);
  }
  block.life -= hit.amount;
  GameController::SCORE += hit.amount;
  block.UpdateText();
  // What is left becomes the block's new blockLife, which the chunk calculation reads at the next
  // hit.
  block.blockLife = block.life;
  block.lifeForColor = static_cast<float>(block.life);
  block.SetBoxColor();
  // The stored value is read back as currentValue when a later chunk hit is resolved.
  if (hit.storeLeft) prefs.SetFloat("currentValue", static_cast<double>(block.life));
}

void HitBoxBehavior::OnTriggerEnter(const engine::TriggerContact& contact) {
  // Something already being destroyed is passed over, so it is not collected twice.
  if (contact.other && IsHead() && !contact.other->IsDestroying()) PickUp(*contact.other);
}

void HitBoxBehavior::PickUp(engine::Object& other) {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  auto* sound = Sound();
  const std::string& tag = other.Tag();
  if (tag == "Diamond") {
    record.SetTotaldiamond(record.fields.Totaldiamond + 1);
    if (auto* progress = hub_services::RunProgress::_instance()) progress->DiamondCollected();
    if (sound) sound->Diamond();
    other.Destroy();
    return;
  }
  if (tag == "Food") {
    // Food without a FoodBehavior adds a single part.
    auto* food = other.Get<FoodBehavior>();
    for (int i = 0, n = food ? food->foodAmount : 1; i < n; ++i)
      SM->AddBodyPart();
    if (sound) sound->Food();
    other.Destroy();
    return;
  }
  // Pairs a pick-up's tag with the record's fields through member pointers, so one loop serves all
  // four powers: count is the running total and flag switches the power on.
  struct Kind {
    const char* tag;
    int hub_services::PlayerRecord::*count;
    int hub_services::PlayerRecord::*flag;
    int power;  // the kind the missions and quests count
  };
  static constexpr Kind kKinds[] = {
      {"Dpower", &hub_services::PlayerRecord::DPowerCount, &hub_services::PlayerRecord::Dpower, 1},
      {"Mpower", &hub_services::PlayerRecord::MagnetPowerCount, &hub_services::PlayerRecord::MagnetPower, 0},
      {"Speed", &hub_services::PlayerRecord::XSpeedPowerCount, &hub_services::PlayerRecord::XSpeedPower, 2},
      {"Score", &hub_services::PlayerRecord::XScorePowerCount, &hub_services::PlayerRecord::XScorePower, 3},
  };
  // A tag that matches no entry has no effect, and the object stays in place.
  for (const Kind& kind : kKinds) {
    if (tag != kind.tag) continue;
    if (tag == "Speed" && sound) sound->Speed(true);
    record.fields.*kind.count += 1;
    if (sound) sound->Food();
    other.Destroy();
    record.fields.*kind.flag = 1;
    // Saved after both the count and the flag have changed, so the stored record holds the two
    // together.
    record.Save();
    if (auto* progress = hub_services::RunProgress::_instance()) progress->PowerCollected(kind.power);
    if (tag == "Dpower" && sound) sound->Bomb();
    return;
  }
}

}  // namespace snake_blocks
