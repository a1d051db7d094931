// Aiming by drag, the volley, and the balls' way back to the launcher.
#include <gtest/gtest.h>

#include <algorithm>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/screens/available_balls_text.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/game_bounds.h"
#include "ball_shooter/shooting/main_ball.h"
#include "ball_shooter/shooting/pointer.h"
#include "ball_shooter/shooting/stuck_fixer.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game_fixture.h"
#include "hub_services/meta/ball_skins.h"
#include "platform/preferences.h"

namespace ball_shooter {
namespace {

using Kind = platform::InputEvent::Kind;

// Drags go through the fixture's pointer input and fire real volleys, while Spawn puts a resting
// ball on the field to test its return, its bounces or its looks without a flight. Both kinds of
// ball are children of BallsContainer, whose child count tells how many are out. ShootHandler's
// isShooting says whether a volley is still being fired, and it decides what a returning ball does
// to the launcher. Some tests set such state by hand, then run a frame so that the game's
// components can react.
class Shooting : public testing::Game {
 protected:
  Ball& Spawn(engine::Vec2 at) {
    engine::Object& ball = Prefabs::instance()->Instantiate("Ball", &BallsContainer::instance()->GetObject());
    ball.GetTransform().SetPosition(at);
    return *ball.Get<Ball>();
  }
  std::string BallsLabel() { return AvailableBallsText::instance()->text->Text(); }
};

TEST_F(Shooting, AVolleyFiresOneBallPerAmmunitionAPartAndTheLabelCountsThemDown) {
  Open();
  ShootHandler::instance()->ammos = 4;
  Frames(1);
  EXPECT_EQ(BallsLabel(), "x4");
  Aim(0);
  // The first sample is taken right after the frame of the release, which has already fired one
  // ball; hence 1 in flight and the label "x3".
  std::vector<int> inFlight{BallsContainer::instance()->childCount()};
  std::vector<std::string> labels{BallsLabel()};
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    inFlight.push_back(BallsContainer::instance()->childCount());
    labels.push_back(BallsLabel());
  }
  EXPECT_EQ(inFlight.front(), 1);
  EXPECT_EQ(*std::max_element(inFlight.begin(), inFlight.end()), 4);
  // std::unique drops neighbouring repeats only, so a label that counted back up would still show
  // in the sequence.
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"x3", "x2", "x1", "x0"}));
  EXPECT_FALSE(ShootHandler::instance()->isShooting);
  EXPECT_FALSE(MainBall::instance()->GetObject().ActiveSelf()) << "the launcher's ball is away with the volley";
}

TEST_F(Shooting, ATapOrAnUpwardDragFiresNothingAndLeavesThePointerUpright) {
  Open();
  Pointer(Kind::PointerDown, 360, 700);
  Pointer(Kind::PointerUp, 360, 700);
  // Screen y grows downward, so -200 drags up, from 700 to 500.
  Aim(80, -200);
  Frames(2);
  EXPECT_FALSE(BallsInFlight());
  EXPECT_FALSE(ShootHandler::instance()->isShooting);
  // Before :: the name Pointer means the class, because that lookup ignores functions such as the
  // fixture's method of the same name.
  EXPECT_EQ(Pointer::instance()->GetTransform().LocalRotation(), 0);
}

TEST_F(Shooting, LeavingPlayEndsTheDrag) {
  Open();
  Pointer(Kind::PointerDown, 360, 700);
  Pointer(Kind::PointerMove, 360, 960);
  GameManager::instance()->gameState = GameState::gameover;
  // The game has to see one frame out of play to drop the drag. The pull of 260 is the one Aim
  // uses by default, so a drag that survived would fire on release.
  Frames(1);
  GameManager::instance()->gameState = GameState::game;
  Pointer(Kind::PointerUp, 360, 960);
  Frames(2);
  EXPECT_FALSE(BallsInFlight());
}

TEST_F(Shooting, ADragLetGoUnderThePausePanelFiresNothing) {
  Open();
  Pointer(Kind::PointerDown, 360, 700);
  Pointer(Kind::PointerMove, 360, 960);
  Frames(1, {{.kind = Kind::BackKey}});
  ASSERT_EQ(engine->TimeScale(), 0) << "the pause panel is up";
  // The release arrives while time is stopped. It must neither fire now nor be kept and fire after
  // the second back key resumes the game.
  Pointer(Kind::PointerUp, 360, 960);
  Frames(1, {{.kind = Kind::BackKey}});
  Frames(3);
  EXPECT_EQ(engine->TimeScale(), 1);
  EXPECT_FALSE(BallsInFlight());
  EXPECT_FALSE(ShootHandler::instance()->isShooting);
}

TEST_F(Shooting, TheFirstBallBackStopsAndTheLauncherSlidesToIt) {
  Open();
  // No volley is being fired here, so the ball counts as the first one back and the launcher moves
  // to it.
  Ball& ball = Spawn({1.5f, -3.8f});  // below the launcher, having touched nothing
  Frames(2);
  EXPECT_TRUE(ball.returningToPointer) << "a ball stopped below the launcher always returns";
  EXPECT_TRUE(BottomBound::instance()->firstBallReturnedToPointer);
  // That takes 0.15 s, or 4.5 frames, so ten are enough. The ball is gone afterwards and its
  // reference must not be used.
  Frames(10);  // 1.5 units at 10 a second
  EXPECT_FALSE(BallsInFlight());
  EXPECT_FLOAT_EQ(ball_shooter::Pointer::instance()->GetTransform().Position().x, 1.5f);
  EXPECT_TRUE(MainBall::instance()->GetObject().ActiveSelf());
}

TEST_F(Shooting, BallsBackBeforeTheVolleyEndedStillShowTheLaunchersBall) {
  Open();
  // Sets up the middle of a volley by hand: still firing, with the launcher's ball hidden. In this
  // state a returning ball flies to the launcher instead of drawing the launcher to itself.
  ShootHandler::instance()->isShooting = true;
  MainBall::instance()->GetObject().SetActive(false);
  engine::Ref<Ball> ball = Spawn({0.5f, -3.8f});
  ball->collidedWithSomething = true;
  Frames(1);
  ASSERT_TRUE(ball);
  EXPECT_TRUE(ball->returningToPointer);
  Frames(10);
  EXPECT_FALSE(ball) << "it flew home";
  EXPECT_FLOAT_EQ(ball_shooter::Pointer::instance()->GetTransform().Position().x, 0) << "the launcher stays";
  // No ball is left whose return could bring the launcher's ball back, so the end of the volley
  // itself has to show it.
  ShootHandler::instance()->isShooting = false;  // the volley ends with nothing in flight
  Frames(2);
  EXPECT_TRUE(MainBall::instance()->GetObject().ActiveSelf());
}

TEST_F(Shooting, FifteenWallBouncesInARowCallForABouncer) {
  Open();
  Ball& ball = Spawn({-1, 1.2f});
  Ball& other = Spawn({1, 0});
  // A count of its own on a second ball shows that calling for a bouncer clears the counters of
  // other balls too.
  other.boundOnlyHits = 7;
  Frames(1);
  const size_t rows = RowsManager::instance()->rows.size();
  engine::Contact wall;
  // The contact is made by hand and given straight to the ball's handler, so fifteen wall hits
  // need no flight between walls.
  wall.otherCollider = GameBounds::instance()->leftBound.Get();
  for (int i = 0; i < 15; ++i)
    ball.OnChildCollisionEnter2D(wall);
  // Exactly one row is added, at the back of the list, and it carries the bouncer at the ball's
  // height.
  ASSERT_EQ(RowsManager::instance()->rows.size(), rows + 1);
  EXPECT_EQ(ball.boundOnlyHits, 0);
  EXPECT_EQ(other.boundOnlyHits, 0);
  Frames(1);
  auto* bouncer = RowsManager::instance()->rows.back()->GetObject().GetInChildren<BounceBonus>();
  ASSERT_NE(bouncer, nullptr);
  EXPECT_FLOAT_EQ(bouncer->GetTransform().Position().x, 0);
  EXPECT_NEAR(bouncer->GetTransform().Position().y, ball.BodyPosition().y, 0.3f);
}

TEST_F(Shooting, EveryBallWearsTheColourPickedInTheSettingsAndAnUnknownOneIsTheFirst) {
  const engine::Color orange = engine::Color::Hex(0xFFB02E), green = engine::Color::Hex(0x7BDC5A);
  // 40 matches no colour and falls back to the first.
  const std::pair<int, engine::Color> cases[] = {{0, orange}, {1, green}, {40, orange}};
  for (auto [choice, colour] : cases) {
    Record().SetColorcount(choice);
    // The choice is saved before the scene is loaded again, so both the launcher's ball and the
    // new one start with it.
    Open();
    Ball& fired = Spawn({0, 0});
    Frames(1);
    EXPECT_EQ(fired.sprite->GetColor(), colour) << "choice " << choice;
    const auto* waiting = MainBall::instance()->GetObject().GetInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(waiting->GetColor(), colour) << "the launcher's ball, choice " << choice;
  }
}

TEST_F(Shooting, EveryBallWearsTheSkinChosenInTheShop) {
  store->SetInt("Ball", 3);
  Open();
  std::vector<engine::Sprite> skins(hub_services::kBallSkins);
  auto& keeper = engine->ActiveScene().CreateObject("SetBakk").Add<hub_services::SetBakk>();
  for (engine::Sprite& skin : skins)
    keeper.allBallSprite.push_back(&skin);
  Ball& fired = Spawn({0, 0});
  Frames(1);
  EXPECT_EQ(fired.sprite->GetSprite(), &skins[3]);
  EXPECT_EQ(MainBall::instance()->GetObject().GetInChildren<engine::SpriteRenderer>()->GetSprite(), &skins[3]);
  // The choice changes while the ball is already on the field, and one frame later it must wear
  // skins[0].
  store->SetInt("Ball", 99);  // out of range: the free one
  Frames(1);
  EXPECT_EQ(fired.sprite->GetSprite(), skins.data());
}

}  // namespace
}  // namespace ball_shooter
