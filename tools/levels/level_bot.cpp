/*
 * Plays a prepared brick board by itself: Play waits until the launcher can be aimed, fires one
 * volley and repeats until a result is reported or a limit is reached. ChooseAngle picks the
 * target from what is on screen and draws from a generator whose state the caller owns. StageRows
 * stands apart from the playing and makes the function that supplies the board with rows.
 */
#include "level_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/support/math.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/launcher.h"

namespace Ricochet::LevelBot {

namespace {

constexpr int kMaxVolleys = 300;
constexpr int kMaxWaitFrames = 60 * 90;  // a volley longer than this is a stuck round
// Degrees from straight up, so a chosen shot keeps at least 10 degrees above the horizontal.
constexpr float kMaxAim = 80;

// A xorshift step: a state of zero would stay zero for good, so the state must start from another
// value.
std::uint32_t Next(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}
// Gives steps of 1/100000 from 0 up to 0.99999, never 1.
float Unit(std::uint32_t& state) {
  return static_cast<float>(Next(state) % 100000) / 100000.0f;
}

// The angle that sends a ball from the launcher straight at a point: 0 up, positive to the left.
float AngleTowards(const BrickPlayBoard& board, engine::Vec2 target) {
  engine::Vec2 from = board.m_launcher->GetTransform().Position();
  engine::Vec2 d = target - from;
  // A target level with the launcher or below it is treated as slightly above: an offset of (3,
  // -1) becomes (3, 0.05) and gives about -89, which ChooseAngle then clamps to -80.
  if (d.y <= 0.05f) d.y = 0.05f;
  return std::atan2(d.y, d.x) * engine::kRadToDeg - 90;
}

bool Aimable(const BrickPlayBoard& board) {
  const Launcher* launcher = board.m_launcher.Get();
  return board.IsState(BrickPlayBoard::STATE_START) && launcher && launcher->IsState(Launcher::STATE_STANDBY);
}

}  // namespace

std::function<std::shared_ptr<Level::Row>(std::int32_t)> StageRows(BrickPlayBoard& board,
                                                                   std::shared_ptr<const LevelData> asset,
                                                                   std::shared_ptr<Level> level) {
  engine::Ref<BrickPlayBoard> live(&board);
  return [live, asset = std::move(asset), level = std::move(level)](std::int32_t row) -> std::shared_ptr<Level::Row> {
    if (row < 0) return nullptr;
    if (row >= level->MaxRow()) {
      const BrickPlayBoard* b = live.Get();
      // The stage still counts as a boss stage before the board has its boss; the extra rows end
      // once HasBoss is set and Boss() gives none.
      bool bossStage = asset->m_bossId > 0 && (!b || !b->HasBoss || b->Boss());
      if (!bossStage) return nullptr;
      while (row >= level->MaxRow()) {
        std::int32_t before = level->MaxRow();
        level->Append(*asset);
        // An asset that adds no row would otherwise keep this loop going for ever.
        if (level->MaxRow() == before) return nullptr;
      }
    }
    return level->m_rows[static_cast<size_t>(row)];
  };
}

float ChooseAngle(const BrickPlayBoard& board, float jitter, std::uint32_t& state) {
  std::vector<engine::Vec2> lowest, all;
  for (std::int32_t screenRow = 0; screenRow <= 9; ++screenRow) {
    std::vector<engine::Vec2> row;
    for (std::int32_t column = 0; column < 9; ++column) {
      Destroyable* cell = board.GetDestroyable(column, screenRow + board.ScrollPos());
      if (cell && cell->IsActive) row.push_back(cell->GetTransform().Position());
    }
    // Rows are scanned upwards from the scroll position, so the first one with an active cell is
    // kept as the lowest.
    if (lowest.empty()) lowest = row;
    all.insert(all.end(), row.begin(), row.end());
  }
  // The boss joins only the wider pool, so it is aimed at when that pool is drawn or no brick is
  // left.
  if (Destroyable* boss = board.Boss()) all.push_back(boss->GetTransform().Position());
  // Mostly the row nearest the fail line; now and then anything else, so that bank shots and the top
  // of the board get their turn.
  const std::vector<engine::Vec2>& pool = (lowest.empty() || Unit(state) < 0.3f) ? all : lowest;
  float angle = 0;
  if (!pool.empty()) angle = AngleTowards(board, pool[Next(state) % pool.size()]);
  // Maps the draw to -1 up to 1: with a jitter of 12, a draw of 0.75 adds 6 degrees.
  angle += (Unit(state) * 2 - 1) * jitter;
  return std::clamp(angle, -kMaxAim, kMaxAim);
}

Outcome Play(BrickPlayBoard& board, const std::function<void(int)>& frames, const Style& style,
             const std::vector<float>& replay) {
  Outcome outcome;
  bool won = false, lost = false;
  struct Tag {
  } tag;
  // The listeners write to locals of this call, so both must be removed before it returns.
  auto onWon = QIB::Sys::Listener::Tagged(&tag, [&] { won = true; });
  auto onLost = QIB::Sys::Listener::Tagged(&tag, [&] { lost = true; });
  EventMessenger::AddListener(Message::ResultSuccess, onWon);
  EventMessenger::AddListener(Message::ResultFailed, onLost);
  // The product wraps as unsigned arithmetic, and the odd factor gives different seeds different
  // states.
  std::uint32_t state = style.seed * 2654435761u + 1;
  Launcher& launcher = *board.m_launcher;
  for (int volley = 0; volley < kMaxVolleys && !won && !lost; ++volley) {
    int waited = 0;
    while (!Aimable(board) && !won && !lost && waited++ < kMaxWaitFrames)
      frames(1);
    // A wait that runs out ends here with neither flag set, so the outcome is left undecided.
    if (won || lost || !Aimable(board)) break;
    size_t next = outcome.angles.size();
    // Replayed angles are used as given, without jitter or clamp; once they run out, the bot
    // chooses the rest.
    float angle = next < replay.size() ? replay[next] : ChooseAngle(board, style.jitter, state);
    launcher.SetState(Launcher::STATE_AIMING);
    launcher.SetAngle(angle);
    launcher.SetState(Launcher::STATE_LAUNCHING);
    outcome.angles.push_back(angle);
    ++outcome.volleys;
    frames(1);
  }
  EventMessenger::RemoveListener(Message::ResultSuccess, onWon);
  EventMessenger::RemoveListener(Message::ResultFailed, onLost);
  outcome.decided = won || lost;
  outcome.cleared = won;
  outcome.score = board.Score();
  outcome.ballsAtEnd = launcher.MaxBall();
  return outcome;
}

}  // namespace Ricochet::LevelBot
