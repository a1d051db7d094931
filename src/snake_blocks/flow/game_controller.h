#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "hub_services/player_record.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

namespace snake_blocks {

// One of the four record-held powers as the heads-up display shows it: its flag, count and use counter
// in the record, its running and full time, its bar (a filled image whose first child holds the button)
// and the label of its count.
struct PowerSlot {
  int hub_services::PlayerRecord::*flag = nullptr;
  int hub_services::PlayerRecord::*count = nullptr;
  int hub_services::PlayerRecord::*uses = nullptr;
  float* running = nullptr;
  float* full = nullptr;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> label;
};

// The flow of a snake-versus-blocks run: the tap to play, the back key, the score, the timers of the four
// record-held powers with their bars, the game over with the continue offer, and the result panel.
class GameController : public engine::Component {
 public:
  enum class GameState { MENU = 0, GAME = 1, GAMEOVER = 2 };
  enum PowerKind { kMagnet = 0, kBomb = 1, kSpeed = 2, kScore = 3 };

  static GameState gameState;
  static std::int64_t SCORE;
  static float questtimer;  // written only by the quest list
  // The live controller, or null.
  static GameController* _instance();

  engine::Ref<engine::Text> ScoreText;
  engine::Ref<engine::Text> Dpower, MPower, SpeedPower, scorePower;
  engine::Ref<engine::Image> MagnetPowerSliderImge, DistroyerPowerSliderImge, ShieldPowerSliderImge,
      ScorePowerSliderImge;
  engine::Ref<engine::Object> Touchtoplay;
  engine::Ref<engine::Object> tapScreen;
  const engine::Template* Videoprefeb = nullptr;     // the continue offer
  const engine::Template* GameOverprefeb = nullptr;  // the result panel
  const engine::Template* Pauseprefeb = nullptr;     // the pause panel, made by the back key or the button
  const engine::Template* loadingprefeb = nullptr;
  engine::Ref<engine::Object> toast;  // a banner whose first child holds its label
  float milestoneAnimClip = 1.5f;     // seconds the banner shows

  std::array<int, 4> openPowerAfterMilestone{0, 1, 2, 3};  // the rank from which each power kind appears
  std::vector<int> RandomList;                             // the power kinds unlocked for this run
  bool isReMatch = false;                                  // the easy-block window is open
  float reMatchTime = 15;                                  // seconds left in it
  std::int64_t BESTSCORE = 0;
  int gamecount = 0;  // non-zero: the next loss goes straight to the result panel

  // Seconds: the running times (set by the scene) and their full lengths (copied at creation).
  float setMagnetTimer = 10, setDestroyerTime = 10, set2xSpeedTime = 10, set2xScoreTime = 10;
  float orignalTimer = 0, origanDestroyerTime = 0, origan2xSpeedTime = 0, origan2xScoreTime = 0;

  // The block-break field's bars keep their button and count shown while their image hides, so a held
  // power can be started by its button.
  bool barsKeepButtons = false;
  // What the field does to go on after a continue (the block-break field rebuilds its snake).
  std::function<void()> onContinued;

  // The tap-to-play control: play starts 0.5 s later.
  void startGame();
  // Opens the pause panel with a click and stops the game clock.
  void Pause();
  void Home();
  // Ends the run: only in play.
  void SetGameover();
  // Shows the result panel, once a run.
  void GameOver();
  // Goes on after a continue: play again, with the power timers full.
  void startRewardGame();
  engine::Routine RewardGame();
  void startAnimDM();
  void startAnimquest();
  engine::Routine LoadAds();
  // A power bar's button: starts a held power of that kind that is not running, as its pick-up does.
  void UsePower(int kind);
  // The slot of a power kind.
  PowerSlot& Slot(int kind) { return m_slots.at(static_cast<size_t>(kind)); }
  bool ResultShown() const { return m_resultShown; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine StartAfterDelay();
  engine::Routine ShowToast(const char* text);
  void BindSlots();
  void ResetTimers();
  void ShowCounts();
  bool HandleBackKey();
  void RunTimedPower(PowerSlot& slot, int kind);
  void RunBomb(PowerSlot& slot);
  void ShowBar(PowerSlot& slot, bool shown);
  void SetBarUsable(PowerSlot& slot, bool usable);
  void EndPowersAtGameOver();
  // Tells the missions and quests the run's score, length and time so far.
  void ReportProgress();
  std::array<PowerSlot, 4> m_slots;
  bool m_resultShown = false;
};

}  // namespace snake_blocks
