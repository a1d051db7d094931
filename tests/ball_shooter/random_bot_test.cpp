// A bot that aims at random plays seeded games to their results: every turn must end, every game must
// reach its result screen, and nothing may be caught by the engine on the way.
#include <gtest/gtest.h>

#include <cstdio>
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
  bool stuckTurn = false;
};

class RandomBot : public testing::Game {
 protected:
  void Dump() {
    for (auto& child : BallsContainer::instance()->GetObject().Children()) {
      auto* b = child->Get<Ball>();
      printf("ball %f %f v %f %f ret %d col %d hits %d\n", b->BodyPosition().x, b->BodyPosition().y,
             b->rigidBody->Velocity().x, b->rigidBody->Velocity().y, b->returningToPointer, b->collidedWithSomething,
             b->boundOnlyHits);
    }
    printf("pointer %f %f first %d shooting %d\n", Pointer::instance()->GetTransform().Position().x,
           Pointer::instance()->GetTransform().Position().y, BottomBound::instance()->firstBallReturnedToPointer,
           ShootHandler::instance()->isShooting);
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
        Dump();
        summary.stuckTurn = true;
        break;
      }
      Frames(1 + bot.Next(20));
    }
    return summary;
  }
};

TEST_F(RandomBot, TwoHundredSeededGamesAllEndTheirTurnsAndReachTheirResults) {
  int totalTurns = 0, continues = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    dice.InitState(seed);
    engine::SeededRandom bot(seed);
    const GameSummary game = Play(bot);
    ASSERT_FALSE(game.stuckTurn) << "seed " << seed << ", turn " << game.turns;
    ASSERT_TRUE(game.reachedResult) << "seed " << seed << " after " << game.turns << " turns";
    ASSERT_EQ(engine->CaughtErrors(), 0) << "seed " << seed;
    totalTurns += game.turns;
    continues += game.continues;
  }
  EXPECT_GT(continues, 0) << "the bot took the continue in some games";
  RecordProperty("turns", totalTurns);
}

}  // namespace
}  // namespace ball_shooter
