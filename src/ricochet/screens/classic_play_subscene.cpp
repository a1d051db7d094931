/*
 * Runs endless play by feeding rows from randomly chosen levels. LoadLevel picks a level of the
 * group and InstantiateLevel turns it into the running one, or resumes a saved game; BuildRowData
 * appends a level of the next group as the rows run out, and VerifyRowData sets the bricks'
 * durability from the board's phase. The saved game is written on pause and cleared when it is
 * resumed, replayed, finished or left.
 */
#include "ricochet/screens/classic_play_subscene.h"

#include <algorithm>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "framework/core/log.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/launcher.h"

namespace Ricochet {

void ClassicPlaySubscene::OnActive(QIB::UI::ArgumentList arguments) {
  PlaySubscene::OnActive(std::move(arguments));
  if (BrickPlayBoard* board = m_playBoard.Get())
    if (board->m_launcher) board->m_launcher->UseRandomDeploy = false;
}

void ClassicPlaySubscene::OnInactive() {
  Level::ClearSavedLevel();
  PlaySubscene::OnInactive();
}

void ClassicPlaySubscene::OnPause(bool paused) {
  PlaySubscene::OnPause(paused);
  // A round that is decided or not being played leaves nothing to resume, so it isn't saved.
  if (paused && IsPlaying && !IsDecided() && m_level) Level::Save(*m_level);
}

std::shared_ptr<const ClassicPlaySubscene::LevelData> ClassicPlaySubscene::LoadGroup(std::int32_t group) {
  if (!LevelManager::IsValidInstance()) return nullptr;
  // Group 3 starts at 10 * 3 - 9 = 21; with the random 0 to 9 it gives levels 21 to 30.
  std::int32_t level = LEVEL_PER_GROUP * group - (LEVEL_PER_GROUP - 1) + GetEngine().GetRandom().Range(0, 10);
  QIB::Log::Trace("Load classic level: " + std::to_string(level));
  return LevelManager::Instance()->LoadLevel(LevelData::Mode::Classic, level);
}

bool ClassicPlaySubscene::LoadLevel(std::int32_t group) {
  m_noMoreLevel = false;
  m_levelData = LoadGroup(group);
  m_level.reset();
  if (!m_levelData) return false;
  m_level = InstantiateLevel(*m_levelData);
  return m_level != nullptr;
}

std::shared_ptr<ClassicPlaySubscene::Level> ClassicPlaySubscene::InstantiateLevel(const LevelData& asset) {
  if (Level::HasSavedLevel()) {
    std::unique_ptr<Level> stored = Level::Load();
    // The save is used up by this one attempt; if it can't be loaded, a fresh level follows.
    Level::ClearSavedLevel();
    if (stored) {
      stored->IsStored = true;
      return std::shared_ptr<Level>(std::move(stored));
    }
  }
  std::shared_ptr<Level> fresh(asset.Instantiate());
  fresh->m_scrollPos = asset.GetBottomRow() - 9;
  return fresh;
}

std::shared_ptr<ClassicPlaySubscene::Level::Row> ClassicPlaySubscene::BuildRowData(std::int32_t row) {
  // With a MaxRow of 40, the next level is appended when row 39 or beyond is asked for.
  if (m_level && row >= m_level->MaxRow() - 1 && !m_noMoreLevel) {
    if (std::shared_ptr<const LevelData> next = LoadGroup(CurrentLevel + 1)) {
      m_level->Append(*next);
      std::int32_t highest = LevelManager::Instance()->GetMaxLevel(LevelData::Mode::Classic);
      // The group number stops one short of the last: with 200 levels it stays at 19, so levels
      // keep coming from group 20.
      if (CurrentLevel + 1 < highest / LEVEL_PER_GROUP) ++CurrentLevel;
    } else {
      // Remembered so that later rows don't try the load again; LoadLevel resets it.
      m_noMoreLevel = true;
    }
  }
  return RuntimeRow(row);
}

void ClassicPlaySubscene::VerifyRowData(Level::Row& row) {
  BrickPlayBoard* board = m_playBoard.Get();
  if (!board) return;
  std::int32_t phase = board->Phase();
  struct Candidate {
    Destroyable* cell;
    Level::Slot* slot;
  };
  std::vector<Candidate> candidates;
  for (const auto& slot : row.m_columns) {
    if (!slot) continue;
    auto* cell = dynamic_cast<Destroyable*>(slot->m_entity.Get());
    if (!cell) continue;
    slot->m_durability = phase;
    cell->SetDurability(phase);
    candidates.push_back({cell, slot.get()});
  }
  if (candidates.empty() || !ContentConfigure::IsValidInstance()) return;
  const ClassicDiffMod* step = ContentConfigure::Instance()->GetClassicDiffMode(phase);
  if (!step) return;
  // The increase is rounded down: phase 5 at a rate of 0.5 gives 5 + 2 = 7.
  std::int32_t stronger = phase + static_cast<std::int32_t>(step->m_incRate * static_cast<float>(phase));
  for (std::int32_t i = 0; i < step->m_incTargetCount && !candidates.empty(); ++i) {
    size_t pick = static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(candidates.size())));
    candidates[pick].slot->m_durability = stronger;
    candidates[pick].cell->SetDurability(stronger);
    // Removing the pick keeps a brick from being drawn twice.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void ClassicPlaySubscene::ShowResult(bool) {
  std::int32_t phase = m_playBoard ? m_playBoard->Phase() : 1;
  // Held at 0 because a negative score would wrap to a huge unsigned number.
  auto score = static_cast<std::uint32_t>(std::max(0, m_score));
  PlayerManager::UpdateBestScore(Mode, score);
  PlayerManager::UpdateBestLevel(Mode, phase);
  PlayerManager::AddCumulativeScore(Mode, score);
  // The round is over: a stored game would resume it and pay it twice.
  Level::ClearSavedLevel();
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("ClassicResult", QIB::UI::MakeArguments(Mode, true, phase, m_score));
  PlaySubscene::ShowResult(true);
}

void ClassicPlaySubscene::OnReplayLevel() {
  // A save left here would be resumed by InstantiateLevel in place of a new level.
  Level::ClearSavedLevel();
  CurrentLevel = 1;
  PlaySubscene::OnReplayLevel();
}

}  // namespace Ricochet
