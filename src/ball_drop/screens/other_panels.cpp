/*
 * Runs the history, settings, guide, rating and cheat screens. The first three register a back
 * handler when enabled, after the base class has run, and give its handle up when disabled, so
 * that the back key leads to the same method as the close button. Taps that arrive while isEnd is
 * set are dropped in most handlers, and closing goes through BackToPrevious or NextFunction. The
 * data shown comes from the shared GameUser profile, which the history list reads again for each
 * row.
 */
#include "ball_drop/screens/other_panels.h"

#include "ball_drop/data/game_user.h"
#include "ball_drop/field/field_rules.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/sound/switches.h"

namespace ball_drop {
namespace {

// Leaves for the panel that UIManager remembers as the previous one. With no manager or no such
// panel there is nowhere to switch to, so the panel just hides.
void BackToPrevious(BasePanel& panel) {
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->prePanel)
    panel.NextPanel(manager->prePanel->GetObject());
  else
    panel.GetObject().SetActive(false);
}

}  // namespace

void HistoryPanel::OnEnable() {
  BasePanel::OnEnable();
  const auto& history = GameUser::Instance().dataRecordsList;
  if (labEmptyGo) labEmptyGo->SetActive(history.empty());
  if (listView) {
    // The list keeps this callback for later scrolling, so it holds a Ref that is tested on each
    // call instead of a bare this.
    engine::Ref<HistoryPanel> self(*this);
    listView->Init(0, static_cast<int>(history.size()), [self](engine::Object& row, int index) {
      if (self) self->OnItemShow(row, index);
    });
    listView->RefreshView(0);
  }
  m_backHandle = JoinBack([this] { OnClose(); });
}

void HistoryPanel::OnDisable() {
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void HistoryPanel::OnClose() {
  if (isEnd) return;
  PlayBtn();
  BackToPrevious(*this);
}

void HistoryPanel::OnItemShow(engine::Object& row, int index) {
  auto* item = row.Get<HistoryItem>();
  const auto& history = GameUser::Instance().dataRecordsList;
  // Rows are bound by index while scrolling, so an index outside the history leaves the row as it
  // was.
  if (!item || index < 0 || static_cast<size_t>(index) >= history.size()) return;
  const DataRecords& entry = history[static_cast<size_t>(index)];
  // Index 0, the newest game, is drawn opaque and the older ones at 0.64. Row numbers start at 1,
  // so index 0 reads "1.".
  engine::Color colour = ScoreColour(entry.score).WithAlpha(index == 0 ? 1.0f : 0.64f);
  auto set = [&colour](engine::Ref<engine::Text>& text, const std::string& words) {
    if (!text) return;
    text->SetText(words);
    text->SetColor(colour);
  };
  set(item->labIndex, std::to_string(index + 1) + ".");
  set(item->labDate, entry.dateStr);
  set(item->labSpendTim, ClockText(entry.speedTim));
  set(item->labScore, engine::Format("{0:N0}", entry.score));
  if (item->imgBottom) item->imgBottom->SetColor(index % 2 == 1 ? color1 : color2);
}

void SettingPanel::OnEnable() {
  BasePanel::OnEnable();
  // The hub's switches may have changed elsewhere since this was last shown.
  if (switches) switches->Refresh();
  ShowSoundSwitch();
  m_backHandle = JoinBack([this] { OnClose(); });
}

void SettingPanel::OnDisable() {
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void SettingPanel::ShowSoundSwitch() {
  if (soundOn) soundOn->SetActive(AudioSystem::isSound);
  if (soundOff) soundOff->SetActive(!AudioSystem::isSound);
}

void SettingPanel::OnSoundSwitch(bool isOpen) {
  if (isEnd) return;
  AudioSystem::SwitchSound(isOpen);
  ShowSoundSwitch();
  PlayBtn();
}

void SettingPanel::OnRate() {
  if (isEnd) return;
  PlayBtn();
  GameUser::Instance().alreadyRate = true;
  GameUser::Save();
}

void SettingPanel::OnClose() {
  if (isEnd) return;
  PlayBtn();
  BackToPrevious(*this);
}

void HowToPlayPanel::OnEnable() {
  BasePanel::OnEnable();
  m_backHandle = JoinBack([this] { OnGotIt(); });
}

void HowToPlayPanel::OnDisable() {
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void HowToPlayPanel::OnGotIt() {
  if (isEnd) return;
  PlayBtn();
  BackToPrevious(*this);
}

void RatePanel::OnStar(int index) {
  if (isEnd) return;
  // Tapping index 2 gives stars 0, 1 and 2 the yellow sprite.
  for (size_t i = 0; i < starList.size(); ++i)
    if (starList[i] && static_cast<int>(i) <= index) starList[i]->SetSprite(yellowStar);
  // Index 4 is the fifth star and closes the popup directly; a lower one plays the switch
  // animation and closes through AfterRate.
  if (index < 4) {
    isEnd = true;
    PlaySwitchAnim(2);
    AfterRate();  // what the rating animation would lead to
    return;
  }
  NextFunction([this] { GetObject().SetActive(false); });
}

void RatePanel::AfterRate() {
  isEnd = false;
  NextFunction([this] { GetObject().SetActive(false); });
}

void RatePanel::OnClose() {
  NextFunction([this] { GetObject().SetActive(false); });
}

void CheatPanel::OnAddBall() {
  // The cast gives null when there is no field or it is of another kind, and the button then does
  // nothing.
  if (auto* field = dynamic_cast<GameSingle*>(Game::main())) {
    field->ForceAddDot(1, 0);
    field->growBalls = field->controlBalls;
  }
}

void CheatPanel::OnScore() {
  // The upper bound is excluded, so this adds 100 to 999 points.
  if (GamePanel* game = GamePanel::instance()) game->targetScore += GetEngine().GetRandom().Range(100, 1000);
}

void CheatPanel::OnTime() {
  if (GamePanel* game = GamePanel::instance())
    game->costTim += static_cast<float>(GetEngine().GetRandom().Range(30, 120));
}

}  // namespace ball_drop
