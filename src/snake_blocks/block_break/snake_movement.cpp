/*
 * Builds the snake as a list of parts, moves it upward and ends the run when no part is left. The
 * front of BodyParts is the head, which climbs and is steered by dragging, while the parts behind
 * it each close a share of the gap to the one before. Parts are made after a short delay, so
 * pending ones are counted to keep an empty list from ending the run too early. The last head
 * position is remembered, which lets Rebuild start a new body where the old one ended.
 */
#include "snake_blocks/block_break/snake_movement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "hub_services/player_data_manager.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

namespace {
constexpr engine::Color kMagnetTint{0.96862745f, 0.4627451f, 0.7294118f, 1};
constexpr engine::Color kBombTint{0.50980395f, 0.5294118f, 0.8117647f, 1};
constexpr engine::Color kSpeedTint{0.15294118f, 0.7372549f, 0.8039216f, 1};
constexpr engine::Color kScoreTint{0.31764707f, 0.64705884f, 0.3647059f, 1};

void Paint(engine::Object& part, engine::Color colour) {
  if (auto* sprite = part.Get<engine::SpriteRenderer>()) sprite->SetColor(colour);
}
}  // namespace

void SnakeMovement::OnCreate() {
  if (!GC) GC = GameController::_instance();
  SpawnBodyParts();
}

void SnakeMovement::SpawnBodyParts() {
  firstPart = true;
  // Counted before the routine starts its 0.1-second wait, as OnUpdate would otherwise see an
  // empty body with nothing on the way. MakeParts takes one off for each part it adds.
  m_pending += initialAmount;
  StartRoutine(MakeParts(initialAmount));
}

void SnakeMovement::Rebuild() {
  // The label hangs under a part, so it is detached before the parts are destroyed.
  if (PartsAmountTextMesh) PartsAmountTextMesh->GetObject().SetParent(nullptr, true);
  for (auto& part : BodyParts)
    if (part) part->Destroy();
  BodyParts.clear();
  // OnUpdate refreshes m_lastHead only while there is a head, so it still holds the final position
  // after the body is gone.
  m_startPoint = m_lastHead;
  SpawnBodyParts();
}

engine::Routine SnakeMovement::MakeParts(int count) {
  co_await engine::Seconds(0.1f);
  for (int i = 0; i < count; ++i) {
    AddBodyPart();
    --m_pending;
  }
}

engine::Color SnakeMovement::PartColour() const {
  if (Snakecolor.empty()) return engine::Color::White();
  auto* record = hub_services::PlayerDataManager::Instance(GetEngine());
  int choice = record ? record->fields.Colorcount : 0;
  // A stored choice outside the list falls back to the first colour: with 5 colours, 5 or -1
  // becomes 0.
  if (choice < 0 || choice >= static_cast<int>(Snakecolor.size())) choice = 0;
  return Snakecolor[static_cast<size_t>(choice)];
}

void SnakeMovement::AddBodyPart() {
  if (!BodyTemplate) return;
  engine::Engine& engine = GetEngine();
  engine::Object& part = engine.Instantiate(*BodyTemplate, &GetObject());
  // The first part takes the start point and the label. Later ones are put exactly on the current
  // tail, and Follow draws them apart as the snake moves.
  if (firstPart || BodyParts.empty()) {
    part.GetTransform().SetPosition(m_startPoint);
    part.GetTransform().SetRotation(0);
    if (PartsAmountTextMesh) {
      PartsAmountTextMesh->GetObject().SetParent(&part);
      PartsAmountTextMesh->GetObject().GetTransform().SetLocalPosition({0, 0.5f});
    }
    firstPart = false;
  } else {
    engine::Transform& last = BodyParts.back()->GetTransform();
    part.GetTransform().SetPosition(last.Position());
    part.GetTransform().SetRotation(last.Rotation());
  }
  Paint(part, PartColour());
  BodyParts.emplace_back(part);
}

engine::Object* SnakeMovement::Head() const {
  return BodyParts.empty() ? nullptr : BodyParts.front().Get();
}

void SnakeMovement::DropPart(engine::Object& part) {
  std::erase_if(BodyParts, [&part](const engine::Ref<engine::Object>& entry) { return entry.Get() == &part; });
}

void SnakeMovement::OnUpdate() {
  // Empty references go first, so that Head() and the check for an empty body see only parts that
  // exist.
  std::erase_if(BodyParts, [](const engine::Ref<engine::Object>& part) { return !part; });
  if (GameController::gameState == GameController::GameState::GAME) {
    if (engine::Object* head = Head()) Move(*head);
    if (BodyParts.empty() && !PartsPending())
      if (GameController* controller = GameController::_instance()) controller->SetGameover();
  }
  if (engine::Object* head = Head()) m_lastHead = head->GetTransform().Position();
  ShowCount();
}

void SnakeMovement::Move(engine::Object& head) {
  // A faster climb gets a larger vertical share, so the body keeps up: speed 3 gives 0.3, 3.5
  // gives 0.35, 4.5 gives 0.4, and 5 or more gives 0.45.
  LerpTimeY = speed <= 3 ? 0.3f : speed < 4 ? 0.35f : speed < 5 ? 0.4f : 0.45f;
  engine::Transform& transform = head.GetTransform();
  transform.Translate({0, speed * GetEngine().GetTime().deltaTime});
  // The climb moves the body by hand; a resting body would sleep through its contacts.
  if (auto* body = head.Get<engine::RigidBody>()) body->WakeUp();
  float halfWidth = ColumnsOf(GetEngine()).halfWidth;
  engine::Vec2 at = transform.Position();
  // Stops just inside the edge, because Steer applies force only when the head is strictly within
  // the half width: at a half width of 5, x = 5.3 becomes 4.99.
  if (at.x > halfWidth) transform.SetPosition({halfWidth - 0.01f, at.y});
  if (at.x < -halfWidth) transform.SetPosition({0.01f - halfWidth, at.y});
  Steer(head, halfWidth);
  Follow();
}

void SnakeMovement::Steer(engine::Object& head, float halfWidth) {
  const engine::Input& input = GetEngine().GetInput();
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera || input.PressTakenByUi()) return;
  engine::Vec2 pointer = camera->ScreenToWorld(input.PointerPosition(), GetEngine().GetViewport());
  // A new press restarts the drag here, so the distance from the previous release does not push
  // the head.
  if (input.PointerDown()) mousePreviousPos = pointer;
  if (!input.PointerHeld()) return;
  engine::Transform& transform = head.GetTransform();
  if (std::abs(transform.Position().x) < halfWidth) {
    mouseCurrentPos = pointer;
    // The force grows with the pointer's sideways travel since the last frame: from 1.0 to 1.5 it
    // is half of rotationSpeed, to the right.
    float moved = std::abs(mousePreviousPos.x - mouseCurrentPos.x);
    float direction = mouseCurrentPos.x > mousePreviousPos.x ? 1.0f : -1.0f;
    if (auto* body = head.Get<engine::RigidBody>())
      body->AddForce(transform.Right() * (direction * rotationSpeed * moved));
    mousePreviousPos = mouseCurrentPos;
  } else {
    engine::Vec2 at = transform.Position();
    transform.SetPosition({at.x > 0 ? halfWidth - 0.01f : 0.01f - halfWidth, at.y});
  }
}

void SnakeMovement::Follow() {
  auto* record = hub_services::PlayerDataManager::Instance(GetEngine());
  // At most kFollowers parts behind the head are moved and tinted here.
  size_t last = std::min(BodyParts.size(), static_cast<size_t>(kFollowers) + 1);
  float acrossShare = engine::Clamp01(LerpTimeX);
  float upShare = engine::Clamp01(LerpTimeY);
  // Goes from front to back, so each part follows the position its predecessor has just taken.
  // With an upward share of 0.3, a part 1 unit below moves up 0.3.
  for (size_t i = 1; i < last; ++i) {
    engine::Transform& part = BodyParts[i]->GetTransform();
    engine::Vec2 p = part.Position();
    engine::Vec2 q = BodyParts[i - 1]->GetTransform().Position();
    part.SetPosition({p.x + (q.x - p.x) * acrossShare, p.y + (q.y - p.y) * upShare});
    if (record) Tint(*BodyParts[i]);
  }
}

// Needs a player record, which Follow checks before calling. When several powers are on, the first
// match wins: magnet, then Dpower, speed and score.
void SnakeMovement::Tint(engine::Object& part) {
  const auto& fields = hub_services::PlayerDataManager::Instance(GetEngine())->fields;
  const engine::Color* tint = fields.MagnetPower == 1   ? &kMagnetTint
                              : fields.Dpower == 1      ? &kBombTint
                              : fields.XSpeedPower == 1 ? &kSpeedTint
                              : fields.XScorePower == 1 ? &kScoreTint
                                                        : nullptr;
  if (tint) {
    Paint(*BodyParts.front(), *tint);
    Paint(part, *tint);
    // Stays true while a tint is showing, so that the first call after the power ends repaints the
    // whole body once and later calls do nothing.
    isPowerFinish = true;
  } else if (isPowerFinish) {
    for (auto& each : BodyParts)
      Paint(*each, PartColour());
    isPowerFinish = false;
  }
}

void SnakeMovement::ShowCount() {
  // Shows the container's child count rather than the size of BodyParts.
  if (PartsAmountTextMesh) PartsAmountTextMesh->SetText(std::to_string(GetObject().ChildCount()));
}

// Applies no sideways force and ignores the pointer; it casts a ray 10 units upward from each of
// the five slots at the head's height.
void SnakeMovement2::Steer(engine::Object& head, float) {
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (!physics) return;
  Columns columns = ColumnsOf(GetEngine());
  float y = head.GetTransform().Position().y;
  for (int slot = -2; slot <= 2; ++slot)
    physics->RayCast({columns.SlotX(slot), y}, {0, 1}, 10);
}

}  // namespace snake_blocks
