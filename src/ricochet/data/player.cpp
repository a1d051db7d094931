/*
 * Links ships and achievements to their table rows by id and moves an achievement's points towards
 * the goal, which is read from the linked row.
 */
#include "ricochet/data/player.h"

#include <algorithm>

#include "ricochet/data/tables.h"

namespace Ricochet {

void Player::Launcher::Update() {
  const Data::ShipTable* ships = Data::GetTable<Data::ShipTable>();
  Reference = ships ? ships->FindShared(m_shipId) : nullptr;
}

std::shared_ptr<Player::Achievement> Player::Achievement::Create(const std::string& id) {
  auto entry = std::make_shared<Achievement>();
  entry->m_id = id;
  entry->m_point = 0;
  entry->m_state = State::Progress;
  entry->Update();
  return entry;
}

void Player::Achievement::Update() {
  const Data::AchievementTable* table = Data::GetTable<Data::AchievementTable>();
  Reference = table ? table->FindShared(m_id) : nullptr;
}

bool Player::Achievement::UpdatePoint(std::int32_t point) {
  if (m_state != State::Progress || point == m_point) return false;
  std::int32_t goal = Goal();
  // With a goal of 10, a point of 12 is stored as 10 and completes the entry; from then on the
  // state test above refuses further points.
  m_point = std::min(point, goal);
  if (m_point >= goal) m_state = State::Completion;
  IsUpdated = true;
  return true;
}

float Player::Achievement::Progress() const {
  std::int32_t goal = Goal();
  return goal == 0 ? 0.0f : static_cast<float>(m_point) / static_cast<float>(goal);
}

}  // namespace Ricochet
