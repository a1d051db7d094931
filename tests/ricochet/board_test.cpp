/*
 * Plays rounds on a board without the rest of the game and checks its geometry, scoring, phases
 * and effects. A test usually starts a level from text with Play, then fires a volley or hits
 * bricks directly, and moves time on with Frames or RunFor. Because time passes only through such
 * calls, effects can be checked partway through. Listeners carry the address of a local as their
 * tag and are removed by that tag before the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "board_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/scene.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "framework/ui/ui_root.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/round/ball.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/guider.h"
#include "ricochet/round/space_ship.h"

namespace Ricochet::testing {
namespace {

class Board : public BoardWorld {};

TEST_F(Board, SlotsAndCellsStandWhereTheGridSays) {
  // Slots are one unit apart and centred on the board, so x is column - 4 and y is row - 5: column
  // 8, row 10 gives (4, 5).
  EXPECT_EQ(board->GetSlotPosition(0, 0), (engine::Vec2{-4, -5}));
  EXPECT_EQ(board->GetSlotPosition(8, 10), (engine::Vec2{4, 5}));
  // The cells written ^3,8 belong to the large brick whose own cell is column 3 of level row 8, so
  // it covers columns 3 and 4 in rows 8 and 9.
  Play(LevelText({". . . ^3,8 ^3,8 . . . .", "1:5 . . 3:9 ^3,8 . . . ."}));
  // Level row 8 is screen row 8 after the slide-in; the 2 x 2 brick is centred on its four slots.
  Destroyable* square = At(0, 8);
  ASSERT_NE(square, nullptr);
  EXPECT_NEAR(square->GetTransform().LocalPosition().y, 3, 1e-4f);
  Destroyable* big = At(3, 8);
  ASSERT_NE(big, nullptr);
  // Columns 3 and 4 stand at x -1 and 0, and rows 8 and 9 at y 3 and 4, which puts the centre at
  // (-0.5, 3.5).
  EXPECT_NEAR(big->GetTransform().LocalPosition().x, -0.5f, 1e-4f);
  EXPECT_NEAR(big->GetTransform().LocalPosition().y, 3.5f, 1e-4f);
  EXPECT_TRUE(square->IsActive);
}

TEST_F(Board, TheBallFirstTouchesWhereTheGuidesGhostStood) {
  // With a single ball in the volley, the front of ActiveBalls is the one whose path the guide
  // predicted.
  Play(LevelText({". . . . . . . . .", ". . 1:50 1:50 1:50 . . . .", ". . . . . . . . 1:50"}, "balls 1"));
  for (float angle : {-20.0f, 12.0f, 33.0f, -60.0f}) {
    Launcher& launcher = *board->m_launcher;
    launcher.SetState(Launcher::STATE_AIMING);
    launcher.SetAngle(angle);
    // The guide's prediction is read while still aiming and kept, to be compared with the flight
    // after the launch.
    engine::Vec2 ghost = launcher.m_guider->ReflectPosition();
    engine::Vec2 bounced = Ball::Facing(launcher.m_guider->ReflectAngle());
    launcher.SetState(Launcher::STATE_LAUNCHING);
    Ball* ball = launcher.ActiveBalls().front().Get();
    ASSERT_NE(ball, nullptr);
    engine::Vec2 launch = Ball::Facing(angle);
    engine::Vec2 v;
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      v = ball->Velocity();
      // The cross product of the velocity and the launch direction is zero while the ball flies
      // straight. It is compared with a thousandth of the speed, so the loop stops at the first
      // real turn whatever the speed.
      if (ball->IsActive && std::fabs(v.x * launch.y - v.y * launch.x) > 1e-3f * std::hypot(v.x, v.y)) break;
    }
    // After the first touch the ball flies from the ghost along the guide's reflected line.
    float speed = std::hypot(v.x, v.y);
    ASSERT_GT(speed, 0) << angle;
    EXPECT_NEAR(v.x / speed, bounced.x, 1e-3f) << angle;
    EXPECT_NEAR(v.y / speed, bounced.y, 1e-3f) << angle;
    engine::Vec2 offset = ball->GetTransform().Position() - ghost;
    // The frame that notices the turn may come a little after the touch, so the ball is already
    // past the ghost. The check therefore measures its distance from the reflected line through
    // the ghost, not from the ghost itself.
    EXPECT_NEAR(offset.x * bounced.y - offset.y * bounced.x, 0, 2e-3f) << angle;
    // The volley has to finish and the board return to its start state before the next angle can
    // be aimed.
    ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_START, 40)) << angle;
    RunFor(0.5);
  }
}

TEST_F(Board, EachScoringDestructionOfAPhaseCountsOneMoreInTheCombo) {
  Play(LevelText({"1:1 1:1 1:1 . . . . . ."}));
  int lastAdded = 0;
  // The second argument is what the last destruction added, not the total.
  board->OnUpdateScoreCallback = [&](int, int added, int) { lastAdded = added; };
  At(0, 9)->OnHit(1, false);
  EXPECT_EQ(lastAdded, 10);
  At(1, 9)->OnHit(1, false);
  EXPECT_EQ(lastAdded, 20);
  // A hit of 5 on a brick with 1 point left scores like an exact one. The third destruction adds 3
  // x 10, and 10 + 20 + 30 makes 60.
  At(2, 9)->OnHit(5, false);
  EXPECT_EQ(lastAdded, 30);
  EXPECT_EQ(board->Score(), 60);
}

TEST_F(Board, ABrokenBrickPopsItsScoreUpFromThePoolWithSeparatorsGrowingInAndGoingAfterASecondAndAQuarter) {
  config->m_scorePerBrick = 1234;
  Play(LevelText({"1:1 1:1 . . . . . . ."}));
  auto* digits = QIB::UI::FloatingDigitDriver::Instance();
  ASSERT_NE(digits, nullptr);
  At(0, 9)->OnHit(1, false);
  ASSERT_EQ(digits->Shown().size(), 1u);
  QIB::UI::FloatingDigit* pop = digits->Shown().front();
  auto* label = pop->GetObject().Get<engine::WorldText>();
  EXPECT_EQ(label->Text(), "1,234");
  EXPECT_EQ(label->GetColor(), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_NEAR(pop->GetTransform().LocalScale().x, 3, 1e-5f);  // grows in from three times its size
  RunFor(0.3);
  EXPECT_NEAR(pop->GetTransform().LocalScale().x, 1, 1e-5f);
  RunFor(0.9);  // 1.2 s: still rising
  EXPECT_EQ(digits->Shown().size(), 1u);
  // This brings the total to 1.3 s, just past the second and a quarter that the pop-up lasts.
  RunFor(0.1);
  EXPECT_TRUE(digits->Shown().empty());
  // The next brick's pop-up is the same one, back from the pool; the combo doubles its number.
  At(1, 9)->OnHit(1, false);
  ASSERT_EQ(digits->Shown().size(), 1u);
  EXPECT_EQ(digits->Shown().front(), pop);
  // The old label pointer can still be read because the pop-up was reused: 1234 x 2 gives 2,468.
  EXPECT_EQ(label->Text(), "2,468");
}

TEST_F(Board, TheLaunchersItemsPopUpTheirWords) {
  Play(LevelText({"1:9 . . . . . . . ."}, "balls 10"));
  auto* digits = QIB::UI::FloatingDigitDriver::Instance();
  ASSERT_NE(digits, nullptr);
  Launcher& launcher = *board->m_launcher;
  // A share of 0.7 of the level's 10 balls gives the 7 in the first pop-up.
  launcher.AddTemporaryBall(0.7f, false);
  launcher.SetAbility(Ball::Ability::Reflect);
  launcher.SetAbility(Ball::Ability::PowerUp);
  std::vector<std::string> shown;
  for (auto* pop : digits->Shown())
    shown.push_back(pop->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"BALL +7", "REFLECT", "POWER UP"}));
  EXPECT_NEAR(digits->Shown().front()->GetTransform().LocalScale().x, 4.5f, 1e-5f);  // scale 1.5, three times
}

TEST_F(Board, ABricksDurabilityIsDrawnInDigitPicturesOnesDigitRightmost) {
  Play(LevelText({"1:305 . . . . . . . ."}));
  Destroyable* brick = At(0, 9);
  ASSERT_NE(brick, nullptr);
  // Stand-ins for the digit art, each named after its digit and as wide as the shipped pictures.
  static std::array<engine::Sprite, 10> pictures;
  // The brick keeps plain pointers to these pictures, and the fixture's board is destroyed after
  // the test body's locals, so the array is static.
  for (size_t digit = 0; digit < pictures.size(); ++digit) {
    pictures[digit].name = "digit_" + std::to_string(digit);
    pictures[digit].size = {20, 30};
    brick->m_durabilityText->m_refSprites[digit] = &pictures[digit];
  }
  // The durability is already 305; setting it again draws the digits with the pictures just put
  // in.
  brick->SetDurability(305);
  // Reads the number as a player sees it: the visible places sorted from left to right, each
  // giving the last character of its picture's name. Hidden places are left out.
  auto shown = [&] {
    std::vector<std::pair<float, std::string>> digits;
    for (engine::SpriteRenderer* place : brick->m_durabilityText->Renderers())
      if (place->GetObject().ActiveInHierarchy() && place->GetSprite())
        digits.emplace_back(place->GetTransform().Position().x, place->GetSprite()->name);
    std::sort(digits.begin(), digits.end());
    std::string text;
    for (auto& [x, name] : digits)
      text += name.back();
    return text;
  };
  EXPECT_EQ(shown(), "305");
  // 305 - 296 leaves 9, which must show as one digit without leading zeros.
  brick->OnHit(296, false);
  EXPECT_EQ(shown(), "9");
  // Faded in with its cell and recoloured by the hit, it stays opaque.
  for (engine::SpriteRenderer* place : brick->m_durabilityText->Renderers())
    if (place->GetObject().ActiveInHierarchy()) {
      EXPECT_FLOAT_EQ(place->GetColor().a, 1);
    }
}

TEST_F(Board, AHitFlashesTheOverlayThroughItsTweenForThreeTwentiethsOfASecond) {
  Play(LevelText({"1:9 . . . . . . . ."}));
  Destroyable* brick = At(0, 9);
  ASSERT_NE(brick, nullptr);
  engine::SpriteRenderer& flash = *brick->m_hitRenderer;
  EXPECT_FALSE(flash.GetObject().ActiveSelf());
  brick->OnHit(1, false);
  EXPECT_TRUE(flash.GetObject().ActiveSelf());
  EXPECT_NEAR(flash.GetColor().a, 0.9f, 1e-4f);
  RunFor(0.075);
  // Half of the 0.15 s has passed, so the alpha has dropped from 0.9 to about 0.45.
  EXPECT_NEAR(flash.GetColor().a, 0.45f, 0.2f);  // fading, within a frame or two
  brick->OnHit(1, false);                        // mid-flash: it runs on, not again from the start
  // A flash started afresh would be back at 0.9.
  EXPECT_LT(flash.GetColor().a, 0.6f);
  // 0.075 + 0.1 is 0.175 s after the first hit, past the end of that flash. Had the second hit
  // restarted it, the overlay would still be visible.
  RunFor(0.1);
  EXPECT_FALSE(flash.GetObject().ActiveSelf());
}

// The screen fit by the interface's ratio setting: with a canvas match above 0 the scale is the reference
// aspect ratio (720 / 1280) over the match; the HUD's rectangle still bounds it; a second fit only moves.
TEST_F(Board, TheBoardScalesByTheRatioSettingOnceWithinTheHudsRectangle) {
  // The canvas needs the interface system, which the board fixture does not add. The fixed-width
  // text takes the place of a real font.
  engine.AddSystem<engine::UiSystem>(engine, std::make_unique<engine::testing::FixedWidthText>());
  engine::Object& canvas = engine.CreateObject("Canvas");
  canvas.MakeRect();
  canvas.Add<engine::Canvas>().Scaler().referenceResolution = {720, 1280};
  QIB::UI::BuildUiRoot(canvas, {.ratios = {{.m_comment = "tall", .m_ratio = 0.6f, .m_canvasScalerMatch = 0.75f}}});
  engine.FlushCreated();
  QIB::Scene::InitializeSingleton();
  // The rectangle's height leaves 14 / 11 for each of the eleven rows, more than the 0.5625 / 0.75
  // = 0.75 from the ratio setting, so the setting decides the scale.
  board->UpdateScaleAndPosition({-6, -7, 12, 14});
  EXPECT_NEAR(board->BaseTransform().GetTransform().LocalScale().x, 0.5625f / 0.75f, 1e-5f);
  board->UpdateScaleAndPosition({0, 1, 2, 2});  // a second fit moves the board and keeps its scale
  // The board moves to the middle of the rectangle, (0 + 2 / 2, 1 + 2 / 2). Fitting the scale
  // again would have shrunk it to at most 2 / 11.
  EXPECT_EQ(board->GetTransform().Position(), (engine::Vec2{1, 2}));
  EXPECT_NEAR(board->BaseTransform().GetTransform().LocalScale().x, 0.75f, 1e-5f);
}

TEST_F(Board, TheBoardNeverOutgrowsTheHudsRectangle) {
  board->UpdateScaleAndPosition({-3, -3, 6, 6});  // room for 6 / 11 of a slot a row
  EXPECT_NEAR(board->BaseTransform().GetTransform().LocalScale().y, 6.0f / 11, 1e-5f);
}

TEST_F(Board, APhaseEndScrollsAndBuildsTheNextLine) {
  std::string text = LevelText({"1:1 . . . . . . . .", "1:1 . . . . . . . ."});
  text += "1:1 . . . . . . . .\n";  // level row 10, not yet on the board
  Play(text);
  Fire(-30);
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_END, 30));
  RunFor(1.5);
  EXPECT_EQ(level->m_scrollPos, 1);
  EXPECT_EQ(board->Phase(), 2);
  ASSERT_NE(At(0, 10), nullptr);
  // After one scroll, level row 10 stands in screen row 9, which is y 4.
  EXPECT_NEAR(At(0, 10)->GetTransform().LocalPosition().y, 4, 1e-3f);
}

TEST_F(Board, ABrickInTheFailRowAfterTheScrollLosesTheRound) {
  // The ninth line of text is level row 1, so a single scroll brings its brick down to screen row
  // 0. Its durability of 900 is there to outlast the volley.
  Play(LevelText({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                  ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                  "1:900 . . . . . . . .", ". . . . . . . . ."}));
  int failed = 0;
  struct Counter {
  } tag;
  // The messenger is reached through static calls and the callback refers to a local, so the
  // listener must not outlive the test.
  EventMessenger::AddListener(Message::ResultFailed, QIB::Sys::Listener::Tagged(&tag, [&] { ++failed; }));
  Fire(-30);
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_WAIT, 30));
  EXPECT_EQ(failed, 1);
  // The tag alone identifies the listener, so an empty callback is enough to remove it.
  EventMessenger::RemoveListener(Message::ResultFailed, QIB::Sys::Listener::Tagged(&tag, {}));
}

TEST_F(Board, AResetReplaysThePhaseFromItsStart) {
  Play(LevelText({"1:3 1:1 . . . . . . ."}));
  At(1, 9)->OnHit(1, false);
  // This hit takes the brick from 3 to 2 without destroying it and scores nothing, so the 10
  // points come from the other brick.
  At(0, 9)->OnHit(1, false);
  EXPECT_EQ(board->Score(), 10);
  Fire(-30);
  Frames(2);
  // The reset comes while the volley is under way, so it must end the volley as well as restore
  // the bricks and the score.
  board->ResetPhase();
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_START, 3));
  RunFor(1);
  EXPECT_EQ(board->Score(), 0);
  ASSERT_NE(At(1, 9), nullptr);
  EXPECT_EQ(At(1, 9)->CurDurability(), 1);
  EXPECT_EQ(At(0, 9)->CurDurability(), 3);
  // The level's own data must be restored along with the brick on the board. GetSlot takes the row
  // first and then the column, the reverse of At.
  EXPECT_EQ(level->GetSlot(9, 1)->m_durability, 1);
  EXPECT_FALSE(level->IsClear(9));
}

TEST_F(Board, TheLineBombRefusesARowOutsideTheBoardAndClearsTheLowestOtherwise) {
  // Both bricks share one line, so a single bomb leaves the whole level clear.
  Play(LevelText({"1:4 1:4 . . . . . . ."}));
  EXPECT_TRUE(board->DestroyLastLine());
  EXPECT_FALSE(board->DestroyLastLine());  // one at a time
  RunFor(1);
  EXPECT_TRUE(board->IsState(BrickPlayBoard::STATE_SUCCESS) || board->IsState(BrickPlayBoard::STATE_WAIT));
  EXPECT_TRUE(level->IsClear());
}

TEST_F(Board, InTheHundredBallModeTheFirstVolleyDecidesTheRound) {
  // Scrolling is off and the brick is too strong for the volley. The board must go to its waiting
  // state instead of opening another phase, with the scroll position still 0.
  Play(LevelText({"1:99 . . . . . . . ."}), false);
  Fire(-30);
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_WAIT, 30));
  EXPECT_EQ(level->m_scrollPos, 0);
}

TEST_F(Board, ABossStageWonWithBricksLeftWaitsEndsThePhaseAndThenClearsTheRest) {
  Play(LevelText({"1:900 . . . . . . . 1:900"}, "balls 1\nboss 31 1"));
  ASSERT_NE(board->Boss(), nullptr);
  // A negative time means that the message has not been sent yet, which the check at 0.4 s relies
  // on.
  double endPhaseAt = -1;
  struct Tag {
  } tag;
  EventMessenger::AddListener(Message::EndPhase,
                              QIB::Sys::Listener::Tagged(&tag, [&] { endPhaseAt = engine.GetTime().time; }));
  // This one hit removes the boss while both side bricks still stand. The volley fired next is
  // needed to bring the phase to its end.
  board->Boss()->OnHit(-1, false);
  EXPECT_EQ(board->Boss(), nullptr);
  Fire(-30);
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_END, 30));
  double endAt = engine.GetTime().time;
  // The finale waits for the phase's end: half a second, then EndPhase, with no scroll in between.
  RunFor(0.4);
  EXPECT_LT(endPhaseAt, 0);
  EXPECT_TRUE(board->IsState(BrickPlayBoard::STATE_END));
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_WAIT, 1));
  // The end state is noticed by polling once a frame, so the half second is checked with a
  // tolerance of a few frames.
  EXPECT_NEAR(endPhaseAt - endAt, 0.5, 0.05);
  EXPECT_EQ(level->m_scrollPos, 0);
  // Two bricks 0.05 s apart, then the round is won.
  ASSERT_TRUE(RunUntilState(BrickPlayBoard::STATE_SUCCESS, 1));
  EXPECT_TRUE(level->IsClear());
  EventMessenger::RemoveListener(Message::EndPhase, QIB::Sys::Listener::Tagged(&tag, {}));
}

TEST_F(Board, AVolleyLeavesOneBallEveryTwoPhysicsSteps) {
  Play(LevelText({"1:99 . . . . . . . ."}, "balls 5"));
  Launcher& launcher = *board->m_launcher;
  Fire(0);
  std::vector<int> leftAt;
  for (int step = 1; step <= 10; ++step) {
    // The steps are called by hand with no frames in between, so the list holds exact step
    // numbers: five balls leave at 1, 3, 5, 7 and 9.
    launcher.OnPhysicsStep();
    if (static_cast<int>(leftAt.size()) < launcher.FiredCount()) leftAt.push_back(step);
  }
  EXPECT_EQ(leftAt, (std::vector<int>{1, 3, 5, 7, 9}));
  // The tenth step follows the last shot, and by then the launcher has gone on to recovering its
  // balls.
  EXPECT_TRUE(launcher.IsState(Launcher::STATE_RECOVERY));
}

TEST_F(Board, ProjectilesTakeAShareOfDurabilityButNeverTheLastPoint) {
  Play(LevelText({"1:40 1:3 1:1 1:1000 . . . . ."}));
  struct Case {
    int column, before, after;
  };
  // 40 loses half and 3 drops to 1, while a brick already at 1 keeps it. 1000 loses 200 and not
  // half, so the loss does not simply grow with the durability.
  for (Case c : {Case{0, 40, 20}, Case{1, 3, 1}, Case{2, 1, 1}, Case{3, 1000, 800}}) {
    Projectile::Clear();
    engine::Object& shot = engine.CreateObject("Shot");
    auto& projectile = shot.Add<Projectile>();
    engine.FlushCreated();
    // Slot positions are local to the board's base transform, so the point is converted to world
    // space before the shot is placed there.
    engine::Vec2 at = board->BaseTransform().GetTransform().TransformPoint(board->GetSlotPosition(c.column, 9));
    projectile.Activate(at, 0.5f);
    RunFor(0.6);
    EXPECT_EQ(At(c.column, 9)->CurDurability(), c.after) << c.before;
    shot.Destroy();
  }
}

TEST_F(Board, ARecallBeforeTheFirstBallLeftEndsTheVolleyAtOnce) {
  Play(LevelText({"1:5 . . . . . . . ."}));
  Launcher& launcher = *board->m_launcher;
  launcher.SetState(Launcher::STATE_AIMING);
  // No frame runs between the launch and the recall, so no ball has left. No returning ball can
  // end the volley, and the recall itself has to move the board on.
  launcher.SetState(Launcher::STATE_LAUNCHING);
  launcher.ForceRecovery(false);
  EXPECT_FALSE(board->IsState(BrickPlayBoard::STATE_START));
}

TEST_F(Board, TheBarrelBallFadesOutAfterAnAimAndStaysThroughANewOne) {
  Play(LevelText({"1:5 . . . . . . . ."}));
  Launcher& launcher = *board->m_launcher;
  engine::SpriteRenderer& barrelBall = *launcher.m_ballRenderer;
  launcher.SetState(Launcher::STATE_AIMING);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(barrelBall.GetColor().a, 1);
  launcher.SetState(Launcher::STATE_STANDBY);  // the aim dragged below the barrel
  // Partway through the fade, the ball is still active but no longer opaque.
  RunFor(0.25);
  EXPECT_TRUE(barrelBall.GetObject().ActiveSelf());
  EXPECT_LT(barrelBall.GetColor().a, 1);
  // Aiming again before the fade is over: the old fade must not hide the ball mid-aim.
  launcher.SetState(Launcher::STATE_AIMING);
  // 0.6 s is longer than a whole fade, as the end of this test shows, so a leftover fade would
  // have hidden the ball by now.
  RunFor(0.6);
  EXPECT_TRUE(barrelBall.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(barrelBall.GetColor().a, 1);
  launcher.SetState(Launcher::STATE_STANDBY);
  RunFor(0.6);
  EXPECT_FALSE(barrelBall.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Ricochet::testing
