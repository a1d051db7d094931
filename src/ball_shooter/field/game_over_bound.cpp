/*
 * Sorts what leaves the trigger: balls are ignored, an object tagged Brick ends the game, and
 * anything else is traced to its RowObject, which is removed if there is one.
 */
#include "ball_shooter/field/game_over_bound.h"

#include "ball_shooter/core/tags.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/flow/game_manager.h"
#include "engine/physics/contact.h"
#include "platform/log.h"

namespace ball_shooter {

void GameOverBound::OnTriggerExit(const engine::TriggerContact& contact) {
  if (!contact.otherCollider || IsBall(*contact.otherCollider)) return;
  engine::Object& object = contact.otherCollider->GetObject();
  // The tag is read from the collider's own object; only the other branch searches the parents.
  if (object.Tag() == "Brick") {
    platform::LogDebug("Collide");
    if (GameManager* manager = GameManager::instance()) manager->GameOver();
  } else if (auto* cell = object.GetInParent<RowObject>()) {  // a pick-up's outline sits on a child
    cell->DestroySelf();
  }
}

}  // namespace ball_shooter
