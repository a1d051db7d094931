// The block-break run's flow in its real scene: a run left over from the last visit, game over and the result
// once, the held powers' buttons, the back key's pause, and the row-climb replay.
#include <gtest/gtest.h>

#include "engine/animation/tween_system.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/hub_world.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "snake_blocks/block_break/auto_destroy.h"
#include "snake_blocks/block_break/blocks_manager.h"
#include "snake_blocks/block_break/food_behavior.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/result/game_over.h"
#include "snake_blocks/scenes/block_break_scene.h"
#include "snake_blocks/scenes/block_break_templates.h"
#include "snake_blocks/scenes/row_climb_scene.h"

namespace snake_blocks {
namespace {

using State = GameController::GameState;

// Runs the real block-break and row-climb scenes on a test engine and checks what the player would
// see. The fixture registers the scenes and systems, then each test loads a scene, drives the
// GameController directly and steps frames or seconds before it looks at the result. Run state and
// score are static on GameController, and powers, coins and missions sit in Record(), so tests set
// these fields before the step that reads them. Most checks need frames to pass first, because
// spawning, tweens and removal happen as the engine runs.
class BlockBreakFlow : public hub_services::testing::HubWorld {
 protected:
  // The scenes are registered by name before the first one opens, since LoadScene and Replay find
  // them by these names. Physics moves the contacts and the tween system the animations; without
  // them pellets would not be met.
  BlockBreakFlow() {
    RegisterCameraOnlyScenes({"Init", "home"});
    Engine().RegisterScene({"Game", BuildBlockBreakScene, {}});
    Engine().RegisterScene({"SnakeClimb", BuildRowClimbScene, {}});
    Engine().AddSystem<engine::PhysicsSystem>();
    Engine().AddSystem<engine::TweenSystem>();
    OpenFirstScene({54, 96});
  }
  // The instance pointer is dereferenced unchecked, so call this only after a scene with a
  // controller has been loaded.
  GameController& Controller() { return *GameController::_instance(); }
  // Opens the field and taps to play.
  void Play(const char* scene = "Game") {
    // The two frames let the scene set itself up before startGame is called, and the state is
    // asserted only 0.6 seconds later. A failed ASSERT here leaves Play alone, not the calling
    // test, which goes on to its next line.
    Engine().LoadScene(scene);
    Frames(2);
    Controller().startGame();
    RunFor(0.6);
    ASSERT_EQ(GameController::gameState, State::GAME);
  }
  // Counts active objects whose name matches exactly, so a hidden panel counts as 0. Instantiated
  // panels are looked for with their "(Clone)" suffix.
  int Count(const std::string& name) {
    int count = 0;
    // The comparison adds 0 or 1, then the comma makes the lambda return true whether or not the
    // name matched, so one match does not end the visit.
    Engine().VisitActive([&](engine::Object& object) { return count += object.Name() == name, true; });
    return count;
  }
  // The button is the first child of the power's bar image. A missing bar or one without children
  // gives nullptr, which is why the first use is asserted.
  engine::Button* PowerButton(int kind) {
    engine::Image* bar = Controller().Slot(kind).bar.Get();
    return bar && bar->GetObject().ChildCount() > 0 ? bar->GetObject().Child(0).Get<engine::Button>() : nullptr;
  }
};

TEST_F(BlockBreakFlow, ARunLeftOverFromTheLastVisitDoesNotEndTheNewOne) {
  // These statics outlive a scene, so setting them before the load stands in for a run that was
  // left midway.
  GameController::gameState = State::GAME;
  StartGame::started = true;
  Record().fields.XSpeedPower = 1;
  Record().fields.XSpeedPowerCount = 2;
  Engine().LoadScene("Game");
  Frames(3);
  EXPECT_EQ(GameController::gameState, State::MENU);
  EXPECT_FALSE(StartGame::started);
  EXPECT_EQ(Record().fields.XSpeedPower, 0) << "no power runs before the tap";
  // The running flag is cleared while the held count stays at 2: dropping a leftover power must
  // not use one up.
  EXPECT_EQ(Record().fields.XSpeedPowerCount, 2);
  EXPECT_EQ(Count("VideoCanvas(Clone)"), 0);
  RunFor(1);
  SnakeMovement* snake = Engine().FindComponent<SnakeMovement>();
  EXPECT_EQ(snake->BodyParts.size(), static_cast<size_t>(snake->initialAmount)) << "the snake waits for the tap";
}

TEST_F(BlockBreakFlow, GameOverActsInPlayOnlyAndTheResultShowsOnce) {
  Engine().LoadScene("Game");
  Frames(2);
  // Called before startGame, so the state is still MENU and the call must change nothing.
  Controller().SetGameover();
  EXPECT_EQ(GameController::gameState, State::MENU) << "nothing to end before the tap";
  EXPECT_EQ(Count("VideoCanvas(Clone)"), 0);
  Controller().startGame();
  RunFor(0.6);
  // A score of 40 pays 40 / 5 = 8 coins, the difference checked below.
  GameController::SCORE = 40;
  // The repeated call must not open a second canvas or move the state on.
  Controller().SetGameover();
  Controller().SetGameover();
  Frames(1);
  EXPECT_EQ(GameController::gameState, State::GAMEOVER);
  EXPECT_EQ(Count("VideoCanvas(Clone)"), 1);
  EXPECT_EQ(Record().fields.Bestscore, 40);
  // Read after SetGameover and before GameOver, so the difference holds only what the result pays.
  // Two payments would show as 16.
  int coins = Record().fields.Totalgold;
  Controller().GameOver();
  Controller().GameOver();
  RunFor(2);
  EXPECT_EQ(Count("Gameover(Clone)"), 1);
  EXPECT_EQ(Count("VideoCanvas(Clone)"), 0) << "no continue follows the result";
  EXPECT_EQ(Record().fields.Totalgold - coins, 8) << "a fifth of the score, paid once";
  // Once the result is up, asking for a continued run must leave the state at GAMEOVER.
  Controller().startRewardGame();
  EXPECT_EQ(GameController::gameState, State::GAMEOVER);
}

// A pellet takes itself away on entering any trigger, and the head must still count it: a 10-part snake that
// meets a pellet of 3 is 13 long, which completes a length mission of 12, and the run's banner says so.
TEST_F(BlockBreakFlow, FoodLengthensTheSnakeByItsAmountAndAMissionDoneShowsTheBanner) {
  Play();
  SnakeMovement& snake = *Engine().FindComponent<SnakeMovement>();
  ASSERT_EQ(snake.BodyParts.size(), 10u);
  Record().fields.DmLength = 12;
  Record().fields.DmLengthClm = 0;
  engine::Vec2 head = snake.Head()->GetTransform().Position();
  engine::Object& pellet = Engine().Instantiate(BlockFoodTemplate());
  // Placed 0.6 above the head, in the climbing snake's path, so the pellet is met by real physics
  // contact and not by a direct call.
  pellet.GetTransform().SetPosition({head.x, head.y + 0.6f});
  pellet.Get<FoodBehavior>()->foodAmount = 3;
  // The Ref turns false once the object is destroyed, so it can be tested safely after the pellet
  // is gone, unlike the plain reference.
  engine::Ref<engine::Object> food(pellet);
  RunFor(1.2);
  EXPECT_FALSE(food) << "eaten";
  EXPECT_EQ(snake.BodyParts.size(), 13u);
  EXPECT_EQ(Record().fields.DmLengthClm, 1);
  engine::Object* banner = Engine().Find("Toast");
  ASSERT_TRUE(banner) << "the banner shows";
  auto* text = banner->Child(0).GetInChildren<engine::Text>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->String(), "DAILY MISSION COMPLETE");
  // Waits the controller's own banner time, so the check follows that field if it changes.
  RunFor(Controller().milestoneAnimClip);
  EXPECT_FALSE(Engine().Find("Toast")) << "and goes";
}

// A score of 100 at rank 0 with 50 gathered: coins and experience of 20, the rank progress 70. The score
// and best stand still while the counts run; the bar fills from where the counts leave the panel's value (20),
// and each step of the experience count ticks and sparkles.
TEST_F(BlockBreakFlow, TheResultCountsAFifthWithTickAndSparkleAndFillsTheBarFromTheCoins) {
  Play();
  ASSERT_TRUE(hub_services::SoundManager::_inter());
  hub_services::SoundManager& sound = *hub_services::SoundManager::_inter();
  // Starting at 50, the experience of 100 / 5 = 20 brings the rank to 70.
  Record().SetRanking(50);
  int coins = Record().fields.Totalgold;
  GameController::SCORE = 100;
  Controller().SetGameover();
  Controller().GameOver();
  Frames(1);
  GameOver& panel = *Engine().FindComponent<GameOver>();
  RunFor(0.15);
  EXPECT_EQ(panel.Yourscore->String(), "100") << "not counted on screen";
  EXPECT_EQ(panel.Highscore->String(), "100");
  engine::Slider& bar = *panel.rankBar->_rankslider;
  float first = bar.Value();
  // Steps one frame at a time to catch the first value the bar moves to. The limit on engine time
  // ends the loop if the bar never moves, and the checks below then judge the unmoved value.
  while (bar.Value() == first && Engine().GetTime().time < 10)
    Frames(1);
  // A fill starting at 0 would first show a value under 20, and one starting at the old rank of 50
  // would break the upper limit of 25.
  EXPECT_GE(bar.Value(), 20);
  EXPECT_LT(bar.Value(), 25) << "the first fill begins at the coins";
  RunFor(0.1);
  EXPECT_EQ(sound.sfxsound->Clip(), panel.showXp->coinIncreSound);
  // Rules out the equality above passing only because both clips are null.
  ASSERT_TRUE(panel.showXp->coinIncreSound);
  ASSERT_TRUE(panel.showXp->Xpparticle);
  EXPECT_GT(panel.showXp->Xpparticle->ParticleCount(), 0);
  // The stars fly from the pill's star, beneath the number, so the count can be read while they do.
  engine::Object& sparkle = panel.showXp->Xpparticle->GetObject();
  engine::Object& number = *panel.showXp->showXp->GetObject().Parent();
  ASSERT_EQ(sparkle.Parent(), number.Parent());
  // Siblings draw in order, so the lower index puts the sparkle beneath the number. The shared
  // parent is asserted first because indexes under different parents cannot be compared.
  EXPECT_LT(sparkle.SiblingIndex(), number.SiblingIndex());
  engine::Object* star = sparkle.Parent()->FindChild("Icon");
  ASSERT_TRUE(star && star->Rect() && sparkle.Rect());
  EXPECT_TRUE(star->Rect()->WorldBounds().Contains(sparkle.Rect()->WorldBounds().Centre()));
  RunFor(2);
  EXPECT_FLOAT_EQ(bar.Value(), 70);
  EXPECT_FLOAT_EQ(Record().Ranking(), 70);
  EXPECT_EQ(Record().fields.Totalgold - coins, 20);
  EXPECT_EQ(panel.showXp->showXp->String(), "+20");
  EXPECT_EQ(panel.cointext->text->String(), "+20");
  EXPECT_EQ(panel.Yourscore->String(), "100");
}

TEST_F(BlockBreakFlow, AHeldPowerStartsFromItsButtonWithoutAddingOne) {
  Record().fields.MagnetPowerCount = 1;
  Record().fields.DPowerCount = 0;
  Play();
  ASSERT_TRUE(PowerButton(GameController::kMagnet));
  EXPECT_TRUE(PowerButton(GameController::kMagnet)->IsInteractable());
  EXPECT_FALSE(PowerButton(GameController::kBomb)->IsInteractable()) << "none held";
  EXPECT_TRUE(PowerButton(GameController::kMagnet)->GetObject().ActiveInHierarchy())
      << "the button shows while its bar is hidden";
  // With none held the call must not start the power, even when it bypasses the disabled button.
  Controller().UsePower(GameController::kBomb);
  EXPECT_EQ(Record().fields.Dpower, 0);
  Controller().UsePower(GameController::kMagnet);
  EXPECT_EQ(Record().fields.MagnetPower, 1);
  // The count is still 1 while the power runs; it drops only when the time is up.
  EXPECT_EQ(Record().fields.MagnetPowerCount, 1);
  Controller().UsePower(GameController::kMagnet);  // already running: no second start
  // The extra half second carries the run past the power's end.
  RunFor(Controller().orignalTimer + 0.5f);
  EXPECT_EQ(Record().fields.MagnetPower, 0);
  EXPECT_EQ(Record().fields.MagnetPowerCount, 0) << "the one held is used when its time runs out";
  // One use in the mission count, although UsePower was called twice for the magnet.
  EXPECT_EQ(Record().fields.MissionMagneticPowerNo, 1);
  EXPECT_FALSE(PowerButton(GameController::kMagnet)->IsInteractable());
}

TEST_F(BlockBreakFlow, TheBackKeyInPlayPausesWithAPanelAndTheSnakeStandsStill) {
  Play();
  auto* snake = Engine().FindComponent<SnakeMovement>();
  BackKey();
  Frames(1);
  EXPECT_EQ(Engine().TimeScale(), 0);
  EXPECT_EQ(Count("PauseCanvas(Clone)"), 1);
  // Read after the pause has taken hold, so the later comparison can be exact: at time scale 0 the
  // head must not move at all.
  float y = snake->Head()->GetTransform().Position().y;
  RunFor(1);
  EXPECT_EQ(snake->Head()->GetTransform().Position().y, y);
  BackKey();  // the panel's own back resumes
  RunFor(0.5);
  EXPECT_EQ(Count("PauseCanvas(Clone)"), 0);
  EXPECT_EQ(Engine().TimeScale(), 1);
  EXPECT_GT(snake->Head()->GetTransform().Position().y, y);
}

TEST_F(BlockBreakFlow, BlocksLaidOnOneAnotherGiveWay) {
  Engine().LoadScene("Game");
  Frames(2);
  // The spawner lays its first row and then starts its list of row blocks afresh.
  EXPECT_EQ(Engine().FindAllWithTag("SimpleBox").size(), 5u);
  EXPECT_TRUE(BlocksManager::_instance()->BodyParts.empty());
  // Hands back a Ref, so each case can ask afterwards whether its block still exists.
  auto block = [this](const char* name, std::int64_t value) {
    engine::Object& made = Engine().Instantiate(BlockTemplate());
    made.GetTransform().SetPosition({0, 40});
    made.SetName(name);
    made.Get<AutoDestroy>()->SetValue(value);
    return engine::Ref<engine::Object>(made);
  };
  // Calls the contact handlers on both blocks directly, the first block's before the second's, so
  // the outcome does not hang on how physics would pair them.
  auto touch = [](engine::Object& a, engine::Object& b, bool ending) {
    engine::Contact ab, ba;
    ab.other = &b, ba.other = &a;
    if (ending) {
      a.Get<AutoDestroy>()->OnContactEnd(ab), b.Get<AutoDestroy>()->OnContactEnd(ba);
    } else {
      a.Get<AutoDestroy>()->OnContactBegin(ab), b.Get<AutoDestroy>()->OnContactBegin(ba);
    }
  };
  // Between two "Box" blocks the lower value goes: 3 on 5 leaves the 5, and 4 on 4 leaves neither.
  // When contact ends between a "Box" and a "SimpleBox", the "Box" goes although its 9 is more
  // than the other's 2. Two "SimpleBox" blocks both stay, whatever their values.
  struct Case {
    const char *first, *second;
    std::int64_t a, b;
    bool ending, firstStays, secondStays;
  } const cases[] = {
      {"Box", "Box", 3, 5, false, false, true},
      {"Box", "Box", 4, 4, false, false, false},
      {"Box", "SimpleBox", 9, 2, true, false, true},
      {"SimpleBox", "SimpleBox", 1, 7, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " on " + c.second);
    engine::Ref<engine::Object> a = block(c.first, c.a), b = block(c.second, c.b);
    touch(*a, *b, c.ending);
    // Removal is looked for a frame after the handlers run, not straight away.
    Frames(1);
    EXPECT_EQ(static_cast<bool>(a), c.firstStays);
    EXPECT_EQ(static_cast<bool>(b), c.secondStays);
    // All the pairs are made at the same spot, so survivors are cleared before the next case, or
    // they could touch its blocks.
    for (auto* left : {a.Get(), b.Get()})
      if (left) left->Destroy();
    Frames(1);
  }
}

TEST_F(BlockBreakFlow, TheRowClimbResultReplaysTheRowClimb) {
  Play("SnakeClimb");
  Controller().SetGameover();
  Controller().GameOver();
  RunFor(1);
  ASSERT_EQ(Count("Gameover(Clone)"), 1);
  // The count asserted above guards this dereference. Replay must load the scene the run was
  // played in, not "Game".
  Engine().FindComponent<GameOver>()->Replay();
  RunFor(0.5);
  EXPECT_EQ(Engine().ActiveScene().Name(), "SnakeClimb");
}

// A block keeps some of its side bars in the field after it goes. A snake climbing straight into a bar's lower
// end, as one does when its player lets go, must be turned aside, not held there with the climb stopped.
TEST_F(BlockBreakFlow, ASideBarMetEndOnTurnsTheSnakeAside) {
  Play();
  SnakeMovement& snake = *Engine().FindComponent<SnakeMovement>();
  ASSERT_TRUE(snake.Head());
  engine::Vec2 head = snake.Head()->GetTransform().Position();
  engine::Object& block = Engine().Instantiate(BlockTemplate());
  block.Get<AutoDestroy>()->StopAllRoutines();  // this bar is kept, whatever the draw
  engine::Object* bar = block.FindChild("Bar");
  ASSERT_TRUE(bar);
  // The bar is detached before its block is destroyed; as a child it would go with it.
  bar->SetParent(nullptr, true);
  block.Destroy();
  const float length = 2.2f;
  // The position is the bar's centre: 0.5 + 2.2 / 2 = 1.6 above the head, which puts its lower end
  // 0.5 above the head and straight in line with it.
  bar->GetTransform().SetPosition({head.x, head.y + 0.5f + length * 0.5f});
  RunFor(6);
  ASSERT_TRUE(snake.Head());
  // The head must pass the bar's upper end, 0.5 + 2.2 = 2.7 above where it began. A snake that
  // only slid sideways or stayed under the bar would not get there.
  EXPECT_GT(snake.Head()->GetTransform().Position().y, head.y + 0.5f + length) << "held under the bar";
}

}  // namespace
}  // namespace snake_blocks
