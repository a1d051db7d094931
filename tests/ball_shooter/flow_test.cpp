// The game's flow: the loss, the one continue, the result's accounting and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ball_shooter/field/row.h"
#include "ball_shooter/flow/tutorial_gui.h"
#include "ball_shooter/screens/game_over_gui.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game_fixture.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/rank_bar.h"

namespace ball_shooter {
namespace {

class Flow : public testing::Game {
 protected:
  GameManager& Manager() { return *GameManager::instance(); }
  GUIManager& Gui() { return *GUIManager::instance(); }
  void Back() { Frames(1, {{.kind = platform::InputEvent::Kind::BackKey}}); }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i)
      RowsManager::instance()->CreateNewRow();
  }
};

TEST_F(Flow, TheFirstLossOffersTheContinueAndTheSecondGoesStraightToTheResult) {
  Open();
  Manager().GameOver();
  Manager().GameOver();  // two bricks over the line in one step
  EXPECT_TRUE(Gui().IsVideoShown());
  EXPECT_FALSE(Gui().IsGameOverShown());
  EXPECT_EQ(Manager().gameState, GameState::gameover);

  AddRows(2);                             // three rows on the field with the first
  Manager().gameState = GameState::game;  // the offer's continue, as the shared offer does it
  Manager().OneChance();
  Gui().HidevideoGUI();
  EXPECT_TRUE(RowsManager::instance()->rows.empty()) << "fewer than seven rows: all go";
  EXPECT_TRUE(Manager().oneMoreChanceUsed);
  EXPECT_TRUE(Playing());

  Manager().GameOver();
  EXPECT_FALSE(Gui().IsVideoShown());
  EXPECT_TRUE(Gui().IsGameOverShown());
  Manager().GameOver();  // a brick leaving the line under the result changes nothing
  EXPECT_FALSE(Gui().IsVideoShown());
}

TEST_F(Flow, NoRowIsAddedWhileTheOfferIsUp) {
  Open();
  Aim(0);
  Manager().GameOver();
  const size_t rows = RowsManager::instance()->rows.size();
  ASSERT_TRUE(FinishTurn());
  for (int i = 0; i < 90 && BallsInFlight(); ++i)
    Frames(1);
  Frames(10);
  EXPECT_EQ(RowsManager::instance()->rows.size(), rows);
  EXPECT_FALSE(Gui().IsGameOverShown());
}

TEST_F(Flow, TheResultPaysItsCoinsOnceWhenItOpens) {
  Open();
  Record().SetTotalgold(40);
  ScoreHandler::instance()->newscore = 10;
  Manager().oneMoreChanceUsed = true;
  Manager().GameOver();
  Frames(1);
  EXPECT_EQ(Record().Totalgold(), 43) << "a score of 10 pays 3 coins at once";
  EXPECT_NEAR(Record().Ranking(), 10.0f / 3, 1e-5);
  Frames(60);
  EXPECT_EQ(Record().Totalgold(), 43) << "the count-up only shows them";
}

// A score of 30 pays 10 coins and 10 experience. The coin count shows floor(10 x t / 0.3) while t < 0.3: at
// 30 frames a second its last such frame is t = 8 / 30, so it leaves 8, and the bar fills from 8 to 10.
TEST_F(Flow, TheResultCountsUpAndItsBarFillsFromWhereTheCoinCountLeftOff) {
  Open();
  ScoreHandler::instance()->newscore = 30;
  Manager().SetGameOver();
  GameOverGUI& result = *Gui().gameOverGUI;
  const engine::Slider& bar = *result.rankBar->_rankslider;
  std::vector<float> values;
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    if (values.empty() || values.back() != bar.Value()) values.push_back(bar.Value());
  }
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values[0], 0);
  EXPECT_FLOAT_EQ(values[1], 8);
  EXPECT_FLOAT_EQ(values.back(), 10);
  EXPECT_FLOAT_EQ(bar.MaxValue(), 100);
  EXPECT_EQ(result.scoreText->text->String(), "30");
  EXPECT_EQ(result.coinText->text->String(), "+10");
  EXPECT_EQ(result.rankBar->rankNumber->String(), "0");
}

// What a player sees move as the screens open: every effect placed on them changes a place, a turn, a size
// or an alpha that is drawn.
TEST_F(Flow, EveryEffectPlacedOnTheScreensVisiblyMovesOrFades) {
  engine->LoadScene(3);
  Frames(2);
  Gui().HideTutorialGUI();

  Manager().GameOver();
  engine::Object& seconds = *engine->Find("Seconds");
  engine::Object& ring = *seconds.Parent();
  std::string blinks;
  std::vector<float> ringAt;
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    blinks += seconds.Get<engine::Text>()->Alpha() > 0 ? '#' : '.';
    ringAt.push_back(ring.Rect()->AnchoredPosition().x);
  }
  EXPECT_NE(blinks.find("#."), std::string::npos) << blinks;
  EXPECT_NE(blinks.find(".#"), std::string::npos) << blinks;
  EXPECT_GT(*std::max_element(ringAt.begin(), ringAt.end()) - *std::min_element(ringAt.begin(), ringAt.end()), 1)
      << "the countdown trembles";
  Gui().HidevideoGUI();

  Manager().SetGameOver();
  Frames(1);
  engine::Object& result = Gui().gameOverGUI->GetObject();
  engine::Object& title = *result.FindPath("Panel/Title");
  engine::Object& actions = *result.FindPath("Panel/Actions");
  engine::Object& flare = *result.FindPath("Panel/Body/Flare");
  engine::Object& flash = *result.FindPath("Panel/Body/Flash");
  std::vector<float> titleY, actionsY, flareHeight, flashAlpha, flareAlpha;
  for (int i = 0; i < 90; ++i) {
    titleY.push_back(title.Rect()->AnchoredPosition().y);
    actionsY.push_back(actions.Rect()->AnchoredPosition().y);
    flareHeight.push_back(flare.GetTransform().LocalScale().y);
    flashAlpha.push_back(flash.Get<engine::Image>()->Alpha());
    flareAlpha.push_back(flare.Get<engine::Image>()->Alpha());
    Frames(1);
  }
  auto spread = [](const std::vector<float>& values) {
    return *std::max_element(values.begin(), values.end()) - *std::min_element(values.begin(), values.end());
  };
  EXPECT_GT(spread(titleY), 50) << "the title drops in";
  EXPECT_GT(spread(actionsY), 250) << "the buttons are flung up";
  EXPECT_EQ(actionsY.back(), actionsY[actionsY.size() - 2]) << "and come to rest";
  EXPECT_GT(spread(flareHeight), 0.5f) << "the flare tumbles, seen at times nearly edge on";
  EXPECT_GT(flashAlpha.front(), 0.7f);
  EXPECT_EQ(flashAlpha.back(), 0) << "the burst fades out";
  EXPECT_EQ(flareAlpha.front(), 0);
  EXPECT_FLOAT_EQ(flareAlpha.back(), 0.5f) << "the flare fades in";
}

TEST_F(Flow, ARankUpLeavesTheRemainderAsProgress) {
  Record().SetRank(0);
  Record().SetRanking(95);
  Open();
  ScoreHandler::instance()->newscore = 30;
  Manager().SetGameOver();
  const engine::Slider& bar = *Gui().gameOverGUI->rankBar->_rankslider;
  bool dialogShown = false;
  std::vector<float> refill;  // the bar from the rank-up on
  for (int i = 0; i < 75; ++i) {
    Frames(1);
    dialogShown = dialogShown || engine->Find("LevelUp(Clone)");
    if (dialogShown && (refill.empty() || refill.back() != bar.Value())) refill.push_back(bar.Value());
  }
  EXPECT_EQ(Record().Rank(), 1);
  EXPECT_NEAR(Record().Ranking(), 5, 1e-4);
  EXPECT_TRUE(dialogShown);
  // Emptied for the new rank, the bar fills again from where the coin count left off (8 of the 10 coins,
  // as in the first fill) down to what is left.
  ASSERT_GE(refill.size(), 4u);
  EXPECT_FLOAT_EQ(refill[1], 0);
  EXPECT_FLOAT_EQ(refill[2], 8);
  EXPECT_NEAR(refill.back(), 5, 1e-4);
  EXPECT_FLOAT_EQ(bar.MaxValue(), 100);
  EXPECT_EQ(Record().Totalgold(), 10 + 500) << "the score's coins and the rank-up's";
}

TEST_F(Flow, TheBackKeyPausesResumesAndClosesTheTutorial) {
  engine->LoadScene(3);
  Frames(2);
  EXPECT_EQ(engine->TimeScale(), 0) << "the tutorial shows at every start with time stopped";
  Back();
  EXPECT_EQ(engine->TimeScale(), 1);
  EXPECT_FALSE(Gui().tutorialGUI->GetObject().ActiveSelf());
  Gui().PausePrefeb = {"PauseCanvas", [](engine::Object&) {}};
  Back();
  EXPECT_NE(engine->Find("PauseCanvas(Clone)"), nullptr);
  EXPECT_EQ(engine->TimeScale(), 0);
  Back();
  Frames(1);
  EXPECT_EQ(engine->Find("PauseCanvas(Clone)"), nullptr);
  EXPECT_EQ(engine->TimeScale(), 1);
}

TEST_F(Flow, TheBackKeyOnTheResultClosesTheRankUpFirstAndThenGoesHome) {
  Open();
  Manager().SetGameOver();
  Frames(1);
  engine->CreateObject("LevelUp(Clone)");
  Frames(1);
  Back();
  Frames(1);
  EXPECT_EQ(engine->Find("LevelUp(Clone)"), nullptr);
  EXPECT_EQ(engine->ActiveScene().BuildIndex(), 3);
  Back();
  EXPECT_EQ(engine->ActiveScene().BuildIndex(), 1);
}

TEST_F(Flow, TheBackKeyClosesTheNotEnoughCoinsNoticeOfTheOffer) {
  Open();
  Manager().GameOver();
  Frames(1);
  ASSERT_NE(hub_services::VideoButton::instace(), nullptr);
  hub_services::VideoButton::instace()->Coin();  // a new player has no 500 coins
  Frames(1);
  ASSERT_NE(engine->Find("InsufficentCoin(Clone)"), nullptr);
  Back();
  Frames(1);
  EXPECT_EQ(engine->Find("InsufficentCoin(Clone)"), nullptr);
}

TEST_F(Flow, TheBackKeyEndsTheOfferCountdown) {
  Open();
  int skipped = 0;
  Gui().skipVideo = [&] { ++skipped; };
  Manager().GameOver();
  Back();
  EXPECT_EQ(skipped, 1);
}

}  // namespace
}  // namespace ball_shooter
