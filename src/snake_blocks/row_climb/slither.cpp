/*
 * Runs one snake of the row climb, the player's or the computer's. Each physics step climbs,
 * steers by pointer or waypoint and holds the head between the side edges; each frame adds the
 * head's position to points, the trail its segments travel along. Block hits take segments from
 * the front of tail_parts and food adds them at the back, and the shown count, leader links and
 * trail indices must change with that list. While spawning is set, the snake neither moves nor
 * reacts to contacts; AddTail clears it.
 */
#include "snake_blocks/row_climb/slither.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/menu/level_manager.h"
#include "snake_blocks/menu/select_snake.h"
#include "snake_blocks/race/ai_guide.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/bridge.h"
#include "snake_blocks/row_climb/food.h"
#include "snake_blocks/row_climb/game_progress.h"
#include "snake_blocks/row_climb/life.h"
#include "snake_blocks/row_climb/paricals.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "snake_blocks/row_climb/tail.h"
#include "snake_blocks/row_climb/timed_powers.h"

namespace snake_blocks {

namespace {
hub_services::SoundManager* Sound() {
  return hub_services::SoundManager::_inter();
}
engine::SpriteRenderer* SpriteOf(engine::Object* object) {
  return object ? object->Get<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// The snake's children are found by position: 0 is the head's sprite, 1 the label and 2 holds the
// spawner. Reordering them breaks these lookups; a missing child gives null.
engine::Object* Slither::HeadSprite() const {
  return GetObject().ChildCount() > 0 ? &GetObject().Child(0) : nullptr;
}
engine::Object* Slither::Label() const {
  return GetObject().ChildCount() > 1 ? &GetObject().Child(1) : nullptr;
}
Slither_Spawner* Slither::Spawner() const {
  return GetObject().ChildCount() > 2 ? GetObject().Child(2).Get<Slither_Spawner>() : nullptr;
}

engine::Color Slither::SkinColour() const {
  return isAI ? SelectSnake::snake_color1 : SelectSnake::snake_color;
}

void Slither::OnCreate() {
  Powers::Forget();
  ClearTimedPowers();
  engine::Transform& transform = GetTransform();
  head_pos = transform.Position();
  if (engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    cam = camera->GetObject();
    if (cam->ChildCount() > 1) left = cam->Child(0), right = cam->Child(1);
  }
  body = GetObject().Get<engine::RigidBody>();
  tail_parts.clear();
  points.clear();
  if (Label() && !tail_count) tail_count = Label()->GetInChildren<engine::WorldText>();
  // The count includes the head, so a snake without segments shows 1.
  ShowCount(1);
  engine::SpriteRenderer* head = SpriteOf(HeadSprite());
  const SkinLook& skin = isAI ? SelectSnake::opponent : SelectSnake::player;
  // The player's segments sort from 101 up and the computer's from 2 up, so the ranges stay apart
  // while the computer has fewer than 100 segments.
  layer = isAI ? 1 : 100;
  if (isAI) {
    level_speed = 1.0f + static_cast<float>(LevelManager::CurruntLevel / 24);
    AIGuide::Reset(true);  // this race's waypoints, none left from the last
  }
  // Without a chosen skin the head keeps its own look, and its colour is stored instead, so that
  // SkinColour still gives the bursts a matching one.
  if ((isAI || isCustomized) && skin.set && head) {
    head->SetColor(skin.head_color);
    if (skin.head_sprite) head->SetSprite(skin.head_sprite);
    head->SetSortingOrder(layer + tail_size);
    if (!isAI) {
      level_speed = SelectSnake::selected_speed + 0.5f;
      if (Slither_Spawner* spawner = Spawner()) spawner->RespawnTime = SelectSnake::selected_time;
    }
  } else if (head) {
    (isAI ? SelectSnake::snake_color1 : SelectSnake::snake_color) = head->GetColor();
  }
  StartRoutine(GrowAtStart());
}

void Slither::OnDestroy() {
  if (isAI) AIGuide::Reset(false);
  // Segments are made under the snake's parent, not under the snake, so they have to be destroyed
  // here by hand.
  for (auto& segment : tail_parts)
    if (segment) segment->GetObject().Destroy();
}

engine::Routine Slither::GrowAtStart() {
  engine::Ref<engine::Object> leader(GetObject());
  engine::Vec2 at = GetTransform().Position();
  while (Segments() < tail_size) {
    co_await engine::Seconds(0.1f);
    // During the wait the snake may die or the leading segment be lost; growth then ends, since
    // the next segment needs a live leader.
    if (spawning || !leader) co_return;
    at = at - engine::Vec2{0, vertex_distance};
    Tail& made = MakeSegment(at, *leader);
    ShowCount(m_count + 1);
    Look(made.GetObject(), !even);
    even = !even;
    leader = made.GetObject();
  }
  Order();
}

// Links a new segment behind leader and puts it at the end of tail_parts. It starts at its
// leader's trail index, or at the newest point when the leader is the head. Look and isLast are
// left to the caller.
Tail& Slither::MakeSegment(engine::Vec2 at, engine::Object& leader) {
  engine::Object& segment = GetEngine().Instantiate(*slither_part, GetObject().Parent());
  segment.GetTransform().SetPosition(at);
  auto& tail = segment.Add<Tail>();
  tail.slither = this;
  tail.leader = leader;
  tail.current_index = std::max(0, static_cast<int>(points.size()) - 1);
  if (Tail* ahead = leader.Get<Tail>()) tail.current_index = ahead->current_index;
  tail_parts.emplace_back(tail);
  return tail;
}

// Callers pass !even and then flip even, so after a rebuild, which clears even, the first segment
// is odd and the looks alternate from there.
void Slither::Look(engine::Object& segment, bool odd) {
  const SkinLook& skin = isAI ? SelectSnake::opponent : SelectSnake::player;
  if (!(isAI || isCustomized) || !skin.set) return;
  if (auto* sprite = segment.Get<engine::SpriteRenderer>()) {
    sprite->SetColor(odd ? skin.odd_color : skin.even_color);
    if (const engine::Sprite* picture = odd ? skin.odd_sprite : skin.even_sprite) sprite->SetSprite(picture);
  }
}

// Restores what added segments disturb: sorting order rises toward the tail's end, and isLast
// marks the back segment alone. With layer 100, three segments get 101, 102 and 103.
void Slither::Order() {
  for (size_t i = 0; i < tail_parts.size(); ++i) {
    if (!tail_parts[i]) continue;
    if (auto* sprite = tail_parts[i]->GetObject().Get<engine::SpriteRenderer>())
      sprite->SetSortingOrder(static_cast<int>(i) + layer + 1);
    tail_parts[i]->isLast = i + 1 == tail_parts.size();
  }
}

void Slither::ShowCount(int value) {
  m_count = value;
  if (tail_count) tail_count->SetText(std::to_string(value));
}

bool Slither::Frozen() const {
  return !StartGame::started || spawning || hub_services::Pause::pause_is_active;
}

void Slither::OnPhysicsStep() {
  if (Frozen()) return;
  engine::Transform& head = GetTransform();
  // The climb comes first so that the position the computer's steering publishes in ai_position
  // already has this step's height.
  Climb(head);
  if (isAI)
    SteerByWaypoint(head);
  else
    SteerByPointer(head);
  KeepInside(head);
}

void Slither::Climb(engine::Transform& head) {
  float step = GetEngine().GetTime().fixedDeltaTime;
  engine::Vec2 at = head.Position();
  at.y += step * move_speed * GameProgress::speed * level_speed;
  // The power adds one plain move_speed outside the multipliers: with a climb speed of 1.5 and a
  // level_speed of 2, the step grows from 3 to 4 times move_speed.
  if (Speed::active) at.y += step * move_speed;
  head_pos = at;
  head.SetPosition(at);
  // The climb moves the body by hand; a resting body would sleep through its contacts.
  if (body) body->WakeUp();
}

void Slither::SteerByPointer(engine::Transform& head) {
  const engine::Input& input = GetEngine().GetInput();
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera || !body) return;
  new_pos = camera->ScreenToWorld(input.PointerPosition(), GetEngine().GetViewport());
  // A new press starts from its own point; otherwise the jump from the last pointer position would
  // push the snake aside.
  if (input.PointerDownInStep()) old_pos = new_pos;
  if (input.PointerHeld() && !input.PressTakenByUi()) {
    delta = new_pos - old_pos;
    body->AddForce(head.Right() * (static_cast<float>(turn_speed) * delta.x));
  }
  // Kept up to date even when no force is applied, so delta spans one step at most.
  old_pos = new_pos;
}

void Slither::SteerByWaypoint(engine::Transform& head) {
  AIGuide::ai_position = head.Position();
  AIGuide* guide = AIGuide::First();
  if (!guide || !body) return;
  engine::Vec2 at = head.Position();
  engine::Vec2 aim = guide->GetTransform().Position();
  // Entered only when the waypoint has changed. speed becomes the sideways distance to the
  // previous waypoint, doubled after a wall hit and at least 1: 0.4 gives 1, and 1.5 after a hit
  // gives 3.
  if (aim != old_guide) {
    speed = std::abs(at.x - old_guide.x);
    // After a wall hit the slot chosen in HitWall stands, so the search over all slots is skipped.
    if (!isCollided && guide->br) {
      guide->br->GetEasy(std::clamp(RoundHalfEven(at.x), -2, 2));
      // GetEasy may have moved the waypoint; storing the old place would make the next step take
      // that move for another new waypoint.
      aim = guide->GetTransform().Position();
    }
    old_guide = aim;
    if (isCollided) speed *= 2, isCollided = false;
    speed = std::max(speed, 1.0f);
  }
  float step = GetEngine().GetTime().fixedDeltaTime;
  float push = static_cast<float>(turn_speed) * step * level_speed;
  if (at.x > aim.x) body->AddForce(head.Right() * (-push * speed));
  if (at.x < aim.x) body->AddForce(head.Right() * push);
}

void Slither::KeepInside(engine::Transform& head) {
  engine::Vec2 at = head.Position();
  if (left && at.x < left->GetTransform().Position().x) at.x = left->GetTransform().Position().x;
  if (right && at.x > right->GetTransform().Position().x) at.x = right->GetTransform().Position().x;
  if (at != head.Position()) head.SetPosition(at);
}

void Slither::OnUpdate() {
  // Recorded even while frozen, as HitWall uses it to step back.
  last_Pos = GetTransform().Position();
  if (Frozen() || tail_parts.empty()) return;
  points.push_back(last_Pos);
  // Dead references go first, because the loop below uses each segment without a test.
  std::erase_if(tail_parts, [](const engine::Ref<Tail>& segment) { return !segment; });
  for (auto& segment : tail_parts)
    if (!segment->Travel()) break;
}

// Removing the front point moves the others down by one, so each segment's index follows to stay
// on the same point: 7 becomes 6, and 0 stays 0.
void Slither::DropOldestPoint() {
  if (points.empty()) return;
  points.erase(points.begin());
  for (auto& segment : tail_parts)
    if (segment) segment->current_index = std::max(0, segment->current_index - 1);
}

void Slither::OnContactBegin(const engine::Contact& contact) {
  Contact(contact);
}

void Slither::OnContactStay(const engine::Contact& contact) {
  Contact(contact);
}

// New and lasting contacts both come here, so a head pressed against a block keeps hitting it.
// Whatever is not tagged "Box" is treated as a wall.
void Slither::Contact(const engine::Contact& contact) {
  if (spawning || !contact.other) return;
  if (contact.other->Tag() == "Box") {
    HitBlock(*contact.other);
  } else if (isAI) {
    HitWall(contact);
  } else if (auto* sound = Sound()) {
    sound->PlayBounceAudio();
  }
}

void Slither::HitWall(const engine::Contact& contact) {
  // A lasting contact would otherwise choose a new side on every call; renew is due 0.1 s after
  // the hit that got through.
  if (new_way) return;
  new_way = true;
  engine::Ref<Slither> self(this);
  Invoke(
      [self] {
        if (self) self->renew();
      },
      0.1f);
  engine::Vec2 at = GetTransform().Position();
  // Takes back the sideways move since the last frame but keeps the height climbed.
  engine::Vec2 back{last_Pos.x, at.y};
  GetTransform().SetPosition(back);
  if (AIGuide* guide = AIGuide::First(); guide && guide->br) {
    float wallX = contact.other ? contact.other->GetTransform().Position().x : contact.point.x;
    // A wall stands between lanes, so the head's own column lies on its side of it.
    int column = std::clamp(RoundHalfEven(back.x), -2, 2);
    // The search keeps to the head's side of the wall: at x = 0.8 beside a wall at 1.5, the column
    // is 1 and the slots from the left edge to 1 are searched.
    if (back.x < wallX)
      guide->br->GetLeft(column);
    else
      guide->br->GetRight(column);
  }
  isCollided = true;
}

void Slither::HitBlock(engine::Object& collider) {
  // Collider, block, slot and row are nested in this order; Die climbs the same chain to find the
  // row.
  engine::Object* block = collider.Parent();
  if (!block) return;
  float headY = GetTransform().Position().y;
  if (isAI && cam && headY < cam->GetTransform().Position().y - 5) {
    if (engine::Object* slot = block->Parent()) slot->SetActive(false);  // the computer catches up
    return;
  }
  if (!isAI) {
    if (auto* sound = Sound()) sound->PlayBrickHitAudio();
    platform::LogDebug("here hits");
    if (GetEngine().Preferences().GetInt("Vibrate", 1) == 1) GetEngine().Host().Vibrate(50);
  }
  float blockY = collider.Name() == "m" ? collider.GetTransform().Position().y : block->GetTransform().Position().y;
  if (blockY <= headY) return;  // a side contact does not count
  if (auto* life = block->Get<Life>()) life->damage();
  // With this power active, damage has already emptied the block, and the snake keeps its segments
  // and count.
  if (Destroyer::active) return;
  if (tail_parts.empty()) {
    Die(collider);
    return;
  }
  ShowCount(m_count - 1);
  LoseSegment();
}

// Needs at least one segment, which HitBlock checks. The head drops back to the first segment's
// place and that segment goes, so the snake must climb to the block again for its next hit.
void Slither::LoseSegment() {
  Tail& first = *tail_parts.front();
  engine::Vec2 at = first.GetTransform().Position();
  GetTransform().SetPosition(at);
  // The second segment is tied to the head before its old leader is destroyed.
  if (tail_parts.size() > 1 && tail_parts[1]) tail_parts[1]->leader = GetObject();
  if (Paricals* effects = Paricals::me()) effects->PlayHit(at.x, at.y, SkinColour());
  first.GetObject().Destroy();
  tail_parts.erase(tail_parts.begin());
  if (tail_parts.empty()) {
    points.clear();
    return;
  }
  // Trail points above the head's new place belong to a path it has fallen back from: with the
  // head at 4, points at 4.3 and 4.6 go.
  while (!points.empty() && points.back().y > at.y)
    points.pop_back();
  if (points.empty()) points.push_back(at);
}

void Slither::Die(engine::Object& collider) {
  // Set first, so that movement, contacts and food ignore the snake from here on.
  spawning = true;
  if (engine::Object* sprite = HeadSprite()) sprite->SetActive(false);
  if (engine::Object* label = Label()) label->SetActive(false);
  engine::Vec2 at = GetTransform().Position();
  if (Paricals* effects = Paricals::me()) effects->PlayHit(at.x, at.y, SkinColour());
  Slither_Spawner* spawner = Spawner();
  engine::Object* slot = collider.Parent() ? collider.Parent()->Parent() : nullptr;
  // The row must be handed over before start_spawning is called below.
  if (spawner) spawner->object_to_destroy = slot ? slot->Parent() : nullptr;
  if (isSingle) {
    if (GameController* controller = GameController::_instance()) controller->SetGameover();
    // The pause stops the score clock as well, since CountTime adds nothing while it is active.
    hub_services::Pause::pause_is_active = true;
  }
  if (spawner) spawner->start_spawning();
}

// With no segments left, this rebuilds the snake below its head and shows head and label again: an
// amount of 5 shows 6. Otherwise it appends at the back: a count of 8 plus 3 shows 11.
void Slither::AddTail(int amount) {
  spawning = false;
  if (tail_parts.empty()) {
    even = false;
    if (engine::Object* sprite = HeadSprite()) sprite->SetActive(true);
    if (engine::Object* label = Label()) label->SetActive(true);
    engine::Ref<engine::Object> leader(GetObject());
    engine::Vec2 at = GetTransform().Position();
    for (int i = 0; i < amount; ++i) {
      at = at - engine::Vec2{0, vertex_distance};
      Tail& made = MakeSegment(at, *leader);
      Look(made.GetObject(), !even);
      even = !even;
      leader = made.GetObject();
    }
    Order();
    ShowCount(amount + 1);
    return;
  }
  for (int i = 0; i < amount; ++i) {
    ShowCount(m_count + 1);
    // Read anew on each turn, so each new segment hangs on the one just added.
    engine::Object& last = tail_parts.back()->GetObject();
    tail_parts.back()->isLast = false;
    Tail& made = MakeSegment(last.GetTransform().Position() - engine::Vec2{0, vertex_distance}, last);
    made.isLast = true;
    Look(made.GetObject(), !even);
    even = !even;
  }
  Order();
}

void Slither::OnTriggerEnter(const engine::TriggerContact& contact) {
  engine::Object* other = contact.other;
  // An eaten item may still report contacts until it is gone; IsDestroying keeps it from counting
  // twice.
  if (spawning || !other || other->Tag() != "Food" || other->IsDestroying()) return;
  if (!isAI)
    if (auto* sound = Sound()) sound->PlayFoodAudio();
  auto* pellet = other->Get<Food>();
  int amount = pellet ? pellet->foodAmount : 1;
  const std::string& name = other->Name();
  // Without a Powers object each item counts as food, pick-ups included, and one that has no Food
  // component adds a single segment.
  if (!Powers::me() ||
      !(name == "speed(Clone)" || name == "magnet(Clone)" || name == "double(Clone)" || name == "bomb(Clone)")) {
    AddTail(amount);
  } else if (name == "speed(Clone)") {
    if (Speed* icon = Speed::me()) icon->Activate();
  } else if (name == "magnet(Clone)") {
    if (MagnetPower* icon = MagnetPower::me()) icon->Activate();
  } else if (name == "double(Clone)") {
    if (DoubleScore* icon = DoubleScore::me()) icon->Activate();
  } else if (Destroyer* icon = Destroyer::me()) {
    icon->Activate();
  }
  other->Destroy();
}

}  // namespace snake_blocks
