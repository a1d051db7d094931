// A bot that aims at random plays seeded games to their results: every turn must end, every game must
// reach its result screen, and nothing may be caught by the engine on the way. The 200 games run as four
// blocks of 50 so that the test runner can play them side by side.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/pointer.h"
#include "engine/physics/rigid_body.h"
#include "engine/support/random.h"
#include "game_fixture.h"

namespace ball_shooter {
namespace {

struct GameSummary {
  int turns = 0;
  int continues = 0;
  bool reachedResult = false;
  std::string stuck;  // what was in flight when a turn failed to end
};

class RandomBot : public testing::Game, public ::testing::WithParamInterface<int> {
 protected:
  // Every ball still in flight and the launcher's state, to tell why a turn did not end.
  static std::string InFlight() {
    std::ostringstream out;
    for (auto& child : BallsContainer::instance()->GetObject().Children()) {
      const Ball& ball = *child->Get<Ball>();
      out << "ball at (" << ball.BodyPosition().x << ", " << ball.BodyPosition().y << ") moving ("
          << ball.rigidBody->Velocity().x << ", " << ball.rigidBody->Velocity().y << ") returning "
          << ball.returningToPointer << " touched " << ball.collidedWithSomething << "; ";
    }
    out << "first back " << BottomBound::instance()->firstBallReturnedToPointer << ", shooting "
        << ShootHandler::instance()->isShooting;
    return out.str();
  }

  // Plays one game from the scene's start to its result screen; the bot takes the offer at random.
  GameSummary Play(engine::SeededRandom& bot) {
    GameSummary summary;
    Open();
    GUIManager& gui = *GUIManager::instance();
    while (summary.turns < 400) {
      if (gui.IsGameOverShown()) {
        summary.reachedResult = true;
        break;
      }
      if (gui.IsVideoShown()) {
        // The continue offer's two ends, as the shared offer calls them.
        GameManager& manager = *GameManager::instance();
        if (bot.Next(2) == 0) {
          manager.gameState = GameState::game;
          manager.OneChance();
          gui.HidevideoGUI();
          ++summary.continues;
        } else {
          gui.HidevideoGUI();
          manager.SetGameOver();
        }
        Frames(1);
        continue;
      }
      Aim(static_cast<float>(bot.Next(-260, 261)), static_cast<float>(bot.Next(60, 400)));
      ++summary.turns;
      if (!FinishTurn()) {
        summary.stuck = InFlight();
        break;
      }
      Frames(1 + bot.Next(6));
    }
    return summary;
  }
};

TEST_P(RandomBot, FiftySeededGamesAllEndTheirTurnsAndReachTheirResults) {
  int continues = 0;
  for (int seed = GetParam(); seed < GetParam() + 50; ++seed) {
    dice.InitState(seed);
    engine::SeededRandom bot(seed);
    const GameSummary game = Play(bot);
    ASSERT_EQ(game.stuck, "") << "seed " << seed << ", turn " << game.turns;
    ASSERT_TRUE(game.reachedResult) << "seed " << seed << " after " << game.turns << " turns";
    ASSERT_EQ(engine->CaughtErrors(), 0) << "seed " << seed;
    continues += game.continues;
  }
  EXPECT_GT(continues, 0) << "the bot took the continue in some games";
}

INSTANTIATE_TEST_SUITE_P(TwoHundredGames, RandomBot, ::testing::Values(1, 51, 101, 151));

}  // namespace
}  // namespace ball_shooter
