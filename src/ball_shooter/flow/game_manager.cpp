/*
 * Moves the game between play and game over and tells the field, launcher and overlays what to do
 * at each change. StartGame resets everything and then sets play, which lets the turn loop run.
 * The first loss opens the continue offer, and a loss after a continue goes straight to the
 * result. The other managers are looked up at each use and skipped when absent.
 */
#include "ball_shooter/flow/game_manager.h"

#include "ball_shooter/core/sound.h"
#include "ball_shooter/field/graphic_effects_container.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/gui_manager.h"
#include "ball_shooter/flow/tutorial_gui.h"
#include "ball_shooter/screens/in_game_gui.h"
#include "ball_shooter/shooting/balls_container.h"
#include "ball_shooter/shooting/main_ball.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void GameManager::OnCreate() {
  GetEngine().SetFrameCap(30);
  Register(*this);
  sound::PlayBallsBg(GetEngine());
}

void GameManager::ResetGame() {
  oneMoreChanceUsed = false;
  // The counters are cleared before the rows, whose reset restarts the loop that raises the turn
  // number.
  if (ScoreHandler* scores = ScoreHandler::instance()) scores->score = scores->newscore = 0;
  if (RowsManager* rows = RowsManager::instance()) rows->Reset();
  if (ShootHandler* shooter = ShootHandler::instance()) shooter->Reset();
  if (BallsContainer* balls = BallsContainer::instance()) balls->Reset();
  if (GraphicEffectsContainer* effects = GraphicEffectsContainer::instance()) effects->Reset();
  if (MainBall* ball = MainBall::instance()) ball->Reset();
}

void GameManager::StartGame() {
  ResetGame();
  gameState = GameState::game;
}

void GameManager::GameOver() {
  // Only a loss in play counts: a brick leaving the line under the offer or the result changes nothing.
  if (gameState != GameState::game) return;
  if (oneMoreChanceUsed) return SetGameOver();
  // Leaving play first holds the turn loop and makes further GameOver calls return at the top, so
  // the offer opens once.
  gameState = GameState::gameover;
  if (GUIManager* gui = GUIManager::instance()) gui->ShowvideoGUI();
}

void GameManager::SetGameOver() {
  GUIManager* gui = GUIManager::instance();
  // The loading panel has to go before the result is shown: hiding it drops the canvas order to 0,
  // and showing the result raises it to 30 again.
  if (gui) gui->HideloadingGUI();
  gameState = GameState::gameover;
  sound::GameOver(GetEngine());
  if (gui) gui->ShowGameOverGUI();
}

void GameManager::OneChance() {
  // The rows go while the state is still gameover, so a GameOver call made during the removal is
  // ignored.
  if (RowsManager* rows = RowsManager::instance()) rows->DestroyFirstRow();
  gameState = GameState::game;
  oneMoreChanceUsed = true;
  if (GUIManager* gui = GUIManager::instance()) gui->HideGameOverGUI();
}

void GameManager::OnUpdate() {
  if (GetEngine().GetInput().BackPressed()) OnBackKey();
}

void GameManager::OnBackKey() {
  if (gameState == GameState::menu) return;
  engine::Engine& engine = GetEngine();
  GUIManager* gui = GUIManager::instance();
  if (engine::Object* dialog = engine.Find("InsufficentCoin(Clone)")) dialog->Destroy();
  // The offer comes before the state checks, and its skip ends the key press.
  if (gui && gui->IsVideoShown()) return gui->SkipVideo();
  if (gameState == GameState::game) {
    // In play the key closes an open tutorial first; only without one does it act as the pause
    // button.
    if (gui && gui->tutorialGUI && gui->tutorialGUI->GetObject().ActiveSelf()) return gui->HideTutorialGUI();
    if (InGameGUI* hud = InGameGUI::instance()) hud->OnPauseButtonClick();
    return;
  }
  if (engine::Object* levelUp = engine.Find("LevelUp(Clone)")) return levelUp->Destroy();
  if (gui && gui->IsGameOverShown()) {
    sound::ButtonClick(engine);
    engine.LoadScene(1);
  }
}

}  // namespace ball_shooter
