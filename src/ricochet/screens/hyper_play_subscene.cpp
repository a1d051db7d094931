/*
 * Fits the base play flow to a mode that is judged by score alone. Activation turns on random
 * deployment, loading replaces the requested level with a random one, and the end stores the score
 * and opens the result popup before the base class finishes the round.
 */
#include "ricochet/screens/hyper_play_subscene.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "framework/core/log.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/launcher.h"

namespace Ricochet {

void HyperPlaySubscene::OnActive(QIB::UI::ArgumentList arguments) {
  PlaySubscene::OnActive(std::move(arguments));
  if (BrickPlayBoard* board = m_playBoard.Get())
    if (board->m_launcher) board->m_launcher->UseRandomDeploy = true;
}

bool HyperPlaySubscene::LoadLevel(std::int32_t) {
  std::int32_t highest =
      LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(LevelData::Mode::Ball100) : 0;
  QIB::Log::Trace("Max level: " + std::to_string(highest));
  if (highest < 1) return false;
  // The upper bound is exclusive, hence the + 1: with a highest level of 3 the draw is 1, 2 or 3.
  return PlaySubscene::LoadLevel(GetEngine().GetRandom().Range(1, highest + 1));
}

void HyperPlaySubscene::ShowResult(bool) {
  // The hundred-ball round always ends with a score, so it always counts as played through.
  PlayerManager::UpdateBestScore(Mode, static_cast<std::uint32_t>(std::max(0, m_score)));
  // A negative score counts as 0, because the unsigned cast would turn -1 into 4294967295.
  PlayerManager::AddCumulativeScore(Mode, static_cast<std::uint32_t>(std::max(0, m_score)));
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("Ball100Result", QIB::UI::MakeArguments(Mode, true, 1, m_score));
  PlaySubscene::ShowResult(true);
}

}  // namespace Ricochet
