/*
 * Plays the snake game in its real scene, moving the head by direct calls instead of waiting for
 * the game's own ticks. The fixture loads the scene, lets one tick pass and then slows the rate so
 * far that the next tick stays out of reach; from there Move and Grow decide each step. Frames are
 * still run where a test needs what happens between moves: queued turns, physics, the speed steps
 * and the timed game-over panel. Tests that load the scene again must fetch the game pointer
 * again, since it belongs to the scene that was replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "grid_snake/game_ma.h"
#include "grid_snake/grid_snake_scene.h"
#include "grid_snake/snake_die.h"
#include "hub_services/hub_world.h"
#include "hub_services/rank/experience_counter.h"
#include "platform/preferences.h"

namespace grid_snake {
namespace {

// The game's own scene with the ticks held back, so each test moves the snake itself.
class GridSnake : public hub_services::testing::HubWorld {
 protected:
  // Leaves a snake of one segment at {20, 21}: it starts in the middle cell and the tick after 0.2
  // s takes it one up. At 0.001 ticks a second the wait that follows is 1000 s, far longer than a
  // test runs.
  GridSnake() {
    Engine().AddSystem<engine::PhysicsSystem>();
    Engine().RegisterScene({"SampleScene", BuildGridSnakeScene, {}});
    Engine().LoadScene(0);
    Frames(2);
    game = GameMa::instance();
    game->updatePerSecond = 0.001f;  // read before each wait: the pending one still ends
    RunFor(0.25);                    // the first tick of 5 a second has moved the head up once
  }
  Cell Head() const { return game->snakeHeadIndex; }
  // Goes straight to the given neighbour and does not consult or change the game's direction, so a
  // test that depends on turning has to pass game->direction itself.
  void Move(Cell step) { game->MoveSnakeHead(Head() + step); }
  // Grows the snake along steps, one segment a step.
  void Grow(std::initializer_list<Cell> steps) {
    for (Cell step : steps) {
      // One segment is owed before each step, so the tail stays where it is while the head moves
      // on, and the length rises by exactly one.
      game->excessLength += 1;
      Move(step);
    }
  }
  GameMa* game;
};

TEST_F(GridSnake, BuildsAnExactGridOf41CellsASide) {
  EXPECT_EQ(game->N(), 41);
  EXPECT_EQ(game->cordinates.size(), 41u * 41u);
  // The 41 centres span -5 to 5, so neighbours are 10 / 40 = 0.25 apart and cell 20 lies at 0.
  EXPECT_EQ(game->Centre({0, 0}).x, -5.0f);
  EXPECT_EQ(game->Centre({40, 40}).y, 5.0f);
  EXPECT_EQ(game->Centre({20, 20}).x, 0.0f);
  EXPECT_EQ(Head(), (Cell{20, 21}));
  // A cell is either open or under the snake; the two lists together must add up to the whole
  // grid, or fruit placement would miss cells or pick taken ones.
  EXPECT_EQ(game->openIndexes.size() + game->snakeIndexes.size(), 41u * 41u);
}

TEST_F(GridSnake, TurnsChangeAxisOnceAMoveAndNeverReverse) {
  // The fixture's tick was a move up, so down is the one direction that is refused outright here.
  game->DownDirection();
  Frames(1);
  EXPECT_EQ(game->direction, kUp) << "no reversing";
  game->RightDirection();
  Frames(1);
  EXPECT_EQ(game->direction, kRight);
  // Right is chosen but not yet moved, so the last move is still up and turning down now would run
  // the head back into the neck. The request is kept and takes effect once the move to the right
  // is made.
  game->DownDirection();  // opposite of the last move: waits for the next one
  Frames(1);
  EXPECT_EQ(game->direction, kRight);
  Move(game->direction);
  Frames(1);
  EXPECT_EQ(game->direction, kDown);
}

TEST_F(GridSnake, ATurnPressedBeforeTheFirstMoveWaitsForIt) {
  // The fixture has already let a tick pass, so a fresh scene is needed to press a key before the
  // first move. This one keeps its own rate of 5 ticks a second.
  Engine().LoadScene("SampleScene");
  Frames(2);
  game = GameMa::instance();
  game->RightDirection();
  Frames(1);
  EXPECT_EQ(game->direction, kUp) << "no move yet to turn from";
  const Cell start = Head();
  RunFor(0.25);  // the first tick, of 5 a second, moves up
  EXPECT_EQ(Head(), (start + kUp));
  EXPECT_EQ(game->direction, kRight);
}

TEST_F(GridSnake, TheHeadMayFollowTheTailOutUnlessTheSnakeGrows) {
  // From {20, 21} the head goes to {21, 21}, {21, 20} and {20, 20}, which leaves the tail on {20,
  // 21}. The move up enters that very cell, and is allowed because the tail leaves it in the same
  // move.
  Grow({kRight, kDown, kLeft});  // a square of four, the tail just above the head
  ASSERT_EQ(game->snakeIndexes.size(), 4u);
  Move(kUp);
  EXPECT_TRUE(game->alive);
  EXPECT_EQ(game->snakeIndexes.size(), 4u);

  // With a segment owed the tail does not give up its cell, so following it round the same square
  // is now a collision.
  game->excessLength = 1;
  Move(kRight);
  Move(kDown);
  Move(kLeft);  // into its own tail while still growing
  EXPECT_FALSE(game->alive);
  EXPECT_TRUE(game->isPlayerDie);
}

TEST_F(GridSnake, ADeathEndsTheMoveAndIsAwardedOnce) {
  // A ranking that is not zero shows that the score is added to it: 10 + 7 = 17. A second award
  // would make it 24.
  Record().SetRanking(10);
  game->counterScore = 7;
  Cell head = Head();
  size_t length = game->snakeIndexes.size();
  // Column -1 lies off the grid. The move has to stop before it touches the head or the list of
  // cells, which is why both are compared with their values from before.
  game->MoveSnakeHead({-1, head.y});
  EXPECT_FALSE(game->alive);
  EXPECT_EQ(Head(), head);
  EXPECT_EQ(game->snakeIndexes.size(), length);
  game->Die("again");
  EXPECT_FLOAT_EQ(Record().Ranking(), 17);
  EXPECT_EQ(store->GetInt(GameMa::kHighScore, 0), 7) << "stored at the death";
}

// Alive, the segments keep to their cells under gravity; dead, each is thrown off and falls.
TEST_F(GridSnake, ADeathLetsEverySegmentLooseToFlyApartAndFall) {
  Grow({kUp, kUp, kRight});
  std::vector<std::pair<engine::Object*, engine::Vec2>> segments;
  segments.reserve(game->snakeSegments.size());
  // Positions are copied while the snake is alive, because the same objects are measured again
  // after they have been thrown.
  for (const auto& segment : game->snakeSegments)
    segments.emplace_back(segment.Get(), segment->GetTransform().Position());
  ASSERT_EQ(segments.size(), 4u);
  RunFor(0.5);
  for (auto [segment, cell] : segments)
    EXPECT_EQ(segment->GetTransform().Position(), cell) << "carried, not falling";
  game->Die("Deid");
  RunFor(0.6);
  for (auto [segment, cell] : segments) {
    auto* die = segment->Get<SnakeDie>();
    ASSERT_TRUE(die && die->isDie);
    ASSERT_EQ(die->rb.Get(), segment->Get<engine::RigidBody>());
    EXPECT_EQ(die->rb->Kind(), engine::physics::BodyKind::Dynamic);
    EXPECT_GT((segment->GetTransform().Position() - cell).Length(), 1.0f) << "thrown " << die->rand;
    // The bound depends on the throw: a segment with rand 0 may still be rising at less than 5,
    // while the others must already be on their way down.
    EXPECT_LT(die->rb->Velocity().y, die->rand == 0 ? 5.0f : 0.0f) << "falling " << die->rand;
  }
}

TEST_F(GridSnake, TheVisibleWallsAreDeadly) {
  // From row 21, 40 moves would run past the last row, 40, so the loop is sure to end in some
  // death. The row checks below then tell the wall from the grid's edge.
  for (int i = 0; i < 40 && game->alive; ++i) {
    Move(kUp);
    RunFor(0.05);  // the wall's trigger sees the head at the next physics step
  }
  EXPECT_FALSE(game->alive);
  EXPECT_GT(Head().y, 25);
  EXPECT_LT(Head().y, 36) << "stopped by the wall, well inside the grid";
  const auto* wall = Engine().Find("WallTop")->Get<engine::BoxCollider>();
  // Half the height below the wall's centre is its lower edge, and the head's centre must have
  // reached it.
  EXPECT_GE(game->Centre(Head()).y, wall->GetTransform().Position().y - wall->Size().y / 2)
      << "the head came into the wall before it died there";
}

TEST_F(GridSnake, FruitAppearsOnlyOnFreeCellsInsideTheMarkers) {
  Grow({kRight, kRight, kDown, kDown});
  float left = game->left->GetTransform().Position().x, right = game->right->GetTransform().Position().x;
  float down = game->down->GetTransform().Position().y, up = game->up->GetTransform().Position().y;
  // The cell is picked at random, so a single placement would show little; 300 of them test both
  // the markers and the snake's bent body.
  for (int i = 0; i < 300; ++i) {
    game->SpwanFruit();
    ASSERT_TRUE(game->FruitPlaced());
    engine::Vec2 at = game->Centre(game->fruitIndex);
    EXPECT_TRUE(at.x >= left && at.x <= right && at.y >= down && at.y <= up);
    EXPECT_EQ(std::count(game->snakeIndexes.begin(), game->snakeIndexes.end(), game->fruitIndex), 0);
  }
}

TEST_F(GridSnake, WithNoFreeCellLeftTheFruitWaitsForAMove) {
  engine::Vec2 head = game->Centre(Head());
  // With the four markers on the head's centre, the one cell left inside them is the cell the head
  // covers.
  for (auto* marker : {game->left.Get(), game->right.Get(), game->up.Get(), game->down.Get()})
    marker->GetTransform().SetPosition(head);
  game->SpwanFruit();
  EXPECT_FALSE(game->FruitPlaced());
  Move(kUp);  // the old cell is free again
  // No second call to SpwanFruit is made: the move itself retries the placement that failed.
  ASSERT_TRUE(game->FruitPlaced());
  EXPECT_EQ(game->Centre(game->fruitIndex), head);
}

TEST_F(GridSnake, FruitPaysACoinGrowsTheSnakeAndVibratesWhenAllowed) {
  // The stored switch is read again for each fruit, so turning it off between the two takes effect
  // without a new scene.
  for (int vibrate : {1, 0}) {
    store->SetInt("Vibrate", vibrate);
    int coins = Record().Totalgold(), buzzes = host->VibrationCount();
    size_t length = game->snakeIndexes.size();
    // Puts the fruit in the next cell ahead, so the move that follows is certain to eat it.
    game->fruitIndex = Head() + game->direction;
    Move(game->direction);
    EXPECT_EQ(Record().Totalgold(), coins + 1);
    EXPECT_EQ(host->VibrationCount(), buzzes + vibrate);
    EXPECT_EQ(game->snakeIndexes.size(), length + 1) << "it grows as it eats";
    // A second move without fruit must keep the length; growth that was paid late or twice would
    // show here.
    Move(game->direction);
    EXPECT_EQ(game->snakeIndexes.size(), length + 1);
  }
  EXPECT_EQ(game->counterScore, 2);
  EXPECT_EQ(game->snakeIndexes.size(), 3u);
}

TEST_F(GridSnake, SpeedStepsUpWithTheScore) {
  // A score of 15 still leaves the fixture's 0.001 alone and 16 sets 6, so the first step lies
  // exactly between them.
  const std::pair<int, float> steps[] = {{15, 0.001f}, {16, 6}, {26, 7}, {36, 8}, {46, 9}, {56, 15}};
  for (auto [score, rate] : steps) {
    game->counterScore = score;
    Frames(1);
    EXPECT_EQ(game->updatePerSecond, rate) << score;
  }
}

TEST_F(GridSnake, TheGameOverPanelShowsTwoSecondsAfterTheDeath) {
  // The best is stored before the death and is higher than the score of 4, so the death must leave
  // it as it is.
  store->SetInt(GameMa::kHighScore, 1204);
  game->counterScore = 4;
  game->Die("Deid");
  RunFor(1.9);
  EXPECT_FALSE(game->gameOverPanel->ActiveSelf());
  RunFor(0.3);
  EXPECT_TRUE(game->gameOverPanel->ActiveSelf());
  EXPECT_EQ(store->GetInt(GameMa::kHighScore, 0), 1204) << "a lower score keeps the best";
  EXPECT_EQ(game->gameOverHighScore->String(), "Best 1,204") << "written as every other screen writes an amount";
  EXPECT_EQ(Engine().FindWithTag("Fruit"), nullptr);
  EXPECT_FALSE(game->backButton->ActiveSelf());
}

// The award of a score of 3 counts +0 .. +3 a step every 0.03 s from 2 s after the death, with a tick and
// a sparkle at each step.
TEST_F(GridSnake, TheAwardCountsWithATickAndASparkleAtEachStep) {
  game->counterScore = 3;
  game->Die("Deid");
  hub_services::ExperienceCounter& xp = *game->xpCounter;
  ASSERT_NE(xp.coinIncreSound, nullptr);
  ASSERT_TRUE(xp.Xpparticle);
  // Runs 117 frames, just short of the 2 s. The four steps from +0 to +3 take about 0.12 s after
  // that, so the count is over by the last check at 2.25 s.
  RunFor(1.95);
  EXPECT_EQ(xp.showXp->String(), "+0");
  EXPECT_EQ(xp.Xpparticle->ParticleCount(), 0);
  RunFor(0.1);
  EXPECT_GT(xp.Xpparticle->ParticleCount(), 0);
  RunFor(0.2);
  EXPECT_EQ(xp.showXp->String(), "+3");
  EXPECT_FALSE(xp.Counting());
}

TEST_F(GridSnake, TheBackKeyOnlyEverShowsTheQuitDialog) {
  BackKey();
  EXPECT_TRUE(game->qutDialogue->ActiveSelf());
  EXPECT_FALSE(game->flag);
  Cell head = Head();
  // While the dialog is up flag is false, and that stops even a direct call to MoveSnakeHead.
  Move(kUp);
  EXPECT_EQ(Head(), head) << "nothing moves under the dialog";
  BackKey();
  EXPECT_TRUE(game->qutDialogue->ActiveSelf());
  game->QuitNo();
  EXPECT_TRUE(game->flag);
}

TEST_F(GridSnake, HomeAsksWhileTheGameRunsAndGoesStraightHomeOnceItIsOver) {
  // Gives the game a home scene to go to; without one registered the change of scene at the end
  // could not happen.
  RegisterCameraOnlyScenes({"home"});
  game->homeClicked();
  EXPECT_TRUE(game->qutDialogue->ActiveSelf()) << "a running game asks first";
  game->QuitNo();
  // The panel's Home, or the back key, on a finished game: there is no "Play on" to offer.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "Home");
    // Each pass ends in the home scene, so the next needs the game loaded afresh and its new
    // instance.
    Engine().LoadScene("SampleScene");
    Frames(2);
    game = GameMa::instance();
    ASSERT_NE(game, nullptr);
    game->Die("Deid");
    // Waits past the 2 s after which the panel shows, since the behaviour tested belongs to a
    // finished game.
    RunFor(2.2);
    ASSERT_TRUE(game->gameOverPanel->ActiveSelf());
    if (byKey) {
      BackKey();
    } else {
      game->homeClicked();
      EXPECT_FALSE(game->qutDialogue->ActiveSelf());
    }
    Frames(1);
    EXPECT_EQ(Engine().ActiveScene().Name(), "home");
  }
}

}  // namespace
}  // namespace grid_snake
