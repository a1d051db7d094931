#include "ricochet/screens/stage_list.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ricochet/data/level_data.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"

namespace Ricochet {

void StageColumn::SetLevel(std::int32_t level, std::function<void(std::int32_t)> callback) {
  m_level = level;
  m_onSelect = std::move(callback);
  if (m_stageNumber) m_stageNumber->SetText(std::to_string(level));
  bool loaded = PlayerManager::Record() != nullptr;
  Player::Stage::State state = loaded ? PlayerManager::GetClearState(level) : Player::Stage::State{};
  bool open = static_cast<std::int32_t>(state) != 0;
  if (m_lockGroup) m_lockGroup->SetActive(!open);
  if (m_clearedGroup) m_clearedGroup->SetActive(open);
  if (m_stageButton) m_stageButton->SetInteractable(open);
  const Player::Stage* record = loaded ? PlayerManager::GetClearInfo(level) : nullptr;
  // A stage with no record has earned no star.
  std::int32_t stars = record ? record->m_result : 0;
  for (size_t i = 0; i < m_starImage.size(); ++i)
    if (m_starImage[i]) m_starImage[i]->SetActive(open && stars >= static_cast<std::int32_t>(i) + 1);
  if (m_focusedObject) {
    std::int32_t available = loaded ? PlayerManager::GetAvailableLevel() : 0;
    std::int32_t next = available + (loaded && available >= PlayerManager::GetLastLevel() ? 1 : 0);
    m_focusedObject->SetActive(level == next);
  }
}

void StageColumn::OnClick() {
  if (m_onSelect && m_level > 0) m_onSelect(m_level);
}

std::int32_t StageListAdapter::TopStage(std::int32_t catalogueMax) {
  return std::max(0, catalogueMax) / 20 * 20;
}

std::int32_t StageListAdapter::StageAt(std::int32_t top, std::int32_t row, std::int32_t column) {
  std::int32_t stage = row % 2 == 1 ? top - 5 * row - 4 + column : top - 5 * row - column;
  return stage >= 1 && stage <= top ? stage : 0;
}

void StageListAdapter::OnStart() {
  UpdateList();
}

void StageListAdapter::UpdateList() {
  using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;
  std::int32_t top = TopStage(LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(Mode::Stage) : 0);
  std::int32_t rows = top / 5;
  std::int32_t focusRow = 0;
  std::int32_t next = PlayerManager::Record() ? std::min(top, PlayerManager::GetLastLevel() + 1) : 1;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    auto row = static_cast<std::int32_t>(r);
    for (size_t c = 0; c < m_rows[r].size(); ++c) {
      StageColumn* column = m_rows[r][c].Get();
      if (!column) continue;
      std::int32_t stage = row < rows ? StageAt(top, row, static_cast<std::int32_t>(c)) : 0;
      column->GetObject().SetActive(stage > 0);
      if (stage > 0) column->SetLevel(stage, OnSelectCallback);
      if (stage == next) focusRow = row;
    }
  }
  // Open near the player's stage rather than at the top of a long map.
  if (engine::ScrollRect* scroll = m_scroll.Get(); scroll && rows > 1)
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(focusRow) / static_cast<float>(rows - 1));
}

}  // namespace Ricochet
