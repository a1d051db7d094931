/*
 * Turns a numbered stage's score into a progress value and a rating, supplies rows as they are
 * asked for, and settles a finished level. Preparing a round resets the rating and takes the
 * level's base score, against which later score updates are measured. The rating and progress last
 * computed are what a win records and shows. Showing the result and moving to the next level do
 * their own work before the base class's; activation, preparation and score updates do it after.
 */
#include "ricochet/screens/stage_play_subscene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/ui/ui_manag.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/launcher.h"
#include "ricochet/screens/ui_play.h"

namespace Ricochet {

namespace {
bool NearlyEqual(float a, float b) {
  // The tolerance grows with the larger value; its tiny floor makes 0 equal to 0, which the strict
  // comparison would deny with a tolerance of zero.
  float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
  return std::fabs(a - b) < tolerance;
}
}  // namespace

void StagePlaySubscene::OnActive(QIB::UI::ArgumentList arguments) {
  PlaySubscene::OnActive(std::move(arguments));
  if (BrickPlayBoard* board = m_playBoard.Get())
    if (board->m_launcher) board->m_launcher->UseRandomDeploy = false;
}

void StagePlaySubscene::EnterPrepare() {
  PlaySubscene::EnterPrepare();
  m_rating = PlayRating::None;
  m_ratingProgress = 0;
  m_totalBrickScore = m_levelData ? m_levelData->m_baseScore : 0;
  if (UIPlay* hud = m_playHud.Get()) hud->InitPlayRating();
}

void StagePlaySubscene::OnUpdateScore(std::int32_t total, std::int32_t added, std::int32_t combo) {
  PlaySubscene::OnUpdateScore(total, added, combo);
  UpdateRating();
}

void StagePlaySubscene::UpdateRating() {
  float rating3 = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_rating3 : 0.6f;
  // Progress 1 means the score has reached the rating3 share of the base score. With a base of
  // 1000 and the fallback 0.6 the divisor is 600, so a score of 300 gives 0.5.
  float divisor = rating3 * static_cast<float>(m_totalBrickScore);
  // A level without a score base has nothing to rate against.
  float progress = divisor > 0 ? static_cast<float>(m_score) / divisor : 0;
  // Preparation sets the progress to 0, so a level without a base score leaves here each time and
  // keeps the rating None.
  if (NearlyEqual(progress, m_ratingProgress)) return;
  m_ratingProgress = progress;
  m_rating =
      ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->CalcPlayRating(progress) : PlayRating::None;
  if (UIPlay* hud = m_playHud.Get()) hud->OnUpdatePlayRating(progress, static_cast<std::int32_t>(m_rating));
}

std::shared_ptr<StagePlaySubscene::Level::Row> StagePlaySubscene::BuildRowData(std::int32_t row) {
  if (m_level && m_levelData && row >= m_level->MaxRow()) {
    // The boss is built after the first rows, so a boss stage is told by its asset; once the boss has
    // fallen the rows stop.
    BrickPlayBoard* board = m_playBoard.Get();
    // Until the board reports HasBoss, a positive boss id is enough to go on; after that the boss
    // itself must still be there.
    bool bossStage = m_levelData->m_bossId > 0 && (!board || !board->HasBoss || board->Boss());
    if (!bossStage) return nullptr;
    while (row >= m_level->MaxRow()) {
      std::int32_t before = m_level->MaxRow();
      m_level->Append(*m_levelData);
      // An append that adds no rows would keep this loop running forever, so it ends the rows
      // instead.
      if (m_level->MaxRow() == before) return nullptr;
    }
  }
  return RuntimeRow(row);
}

void StagePlaySubscene::ShowResult(bool cleared) {
  std::int32_t levelIndex = m_levelData ? m_levelData->m_levelIndex : CurrentLevel;
  auto* ui = QIB::UI::UiManag::IsValidInstance() ? QIB::UI::UiManag::Instance() : nullptr;
  if (cleared) {
    std::int32_t stars = PlayerManager::ClearLevel(CurrentLevel, static_cast<std::int32_t>(m_rating) + 1);
    if (AchievementsManager::IsValidInstance())
      AchievementsManager::Instance()->UpdateAchievements(AchievementCondition::COLLECT, stars);
    // The clamp keeps a negative score from wrapping: -1 would turn into 4294967295.
    PlayerManager::AddCumulativeScore(Mode, static_cast<std::uint32_t>(std::max(0, m_totalBrickScore)));
    if (ui)
      ui->Open("StageResultSuccess", QIB::UI::MakeArguments(Mode, true, levelIndex, m_score,
                                                            static_cast<std::int32_t>(m_rating), m_ratingProgress));
    PlayerManager::SetAvailableLevel(CurrentLevel);
  } else if (ui) {
    ui->Open("StageResultFailed", QIB::UI::MakeArguments(Mode, false, levelIndex));
  }
  PlaySubscene::ShowResult(cleared);
}

void StagePlaySubscene::OnNextLevel() {
  if (!LevelManager::IsValidInstance()) return;
  // On the last stage nothing changes. Otherwise the number is raised first, so that the base
  // class already works with the new level.
  if (LevelManager::Instance()->GetMaxLevel(LevelData::Mode::Stage) < CurrentLevel + 1) return;
  ++CurrentLevel;
  PlaySubscene::OnNextLevel();
}

}  // namespace Ricochet
