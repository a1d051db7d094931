/*
 * Passes the display's buttons on to GUIManager and keeps the counter labels current. CounterText
 * polls Value() every frame; its subclasses read the score handler or the shared record and give 0
 * when that is absent.
 */
#include "ball_shooter/screens/in_game_gui.h"

#include <string>

#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/gui_manager.h"
#include "hub_services/player_data_manager.h"

namespace ball_shooter {

void InGameGUI::OnStart() {
  if (GUIManager* gui = GUIManager::instance()) gui->ShowTutorialGUI();
}

void InGameGUI::OnPauseButtonClick() {
  if (GUIManager* gui = GUIManager::instance()) gui->ShowPauseGUI();
}

void InGameGUI::OnTutorialButtonClick() {
  if (GUIManager* gui = GUIManager::instance()) gui->ShowTutorialGUI();
}

void CounterText::OnUpdate() {
  const int value = Value();
  // The label is rewritten only on a change. m_shown starts at -1, so a first count of 0 is still
  // written.
  if (value == m_shown || !show) return;
  m_shown = value;
  show(std::to_string(value));
}

int ScoreText::Value() const {
  ScoreHandler* scores = ScoreHandler::instance();
  return scores ? scores->newscore : 0;
}

int HighScoreText::Value() const {
  ScoreHandler* scores = ScoreHandler::instance();
  return scores ? scores->highScore : 0;
}

int CoinText::Value() const {
  auto* record = hub_services::PlayerDataManager::Instance(GetEngine());
  return record ? record->Totalgold() : 0;
}

}  // namespace ball_shooter
