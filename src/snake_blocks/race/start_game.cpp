/*
 * Counts down for three seconds, then lets a tap set the static started flag that the race code
 * reads.
 */
#include "snake_blocks/race/start_game.h"

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"

namespace snake_blocks {

bool StartGame::started = false;

void StartGame::OnCreate() {
  // The flag outlives the scene, so a reloaded race has to clear it to wait for its own tap.
  started = false;
}

void StartGame::OnStart() {
  StartRoutine(Countdown());
}

engine::Routine StartGame::Countdown() {
  // The countdown overwrites the label, so its text is kept and put back afterwards.
  if (show_count) msg = show_count->String();
  for (const char* step : {"3", "2", "1"}) {
    if (show_count) show_count->SetText(step);
    co_await engine::Seconds(1);
  }
  if (show_count) show_count->SetText(msg);
  counted = true;
}

void StartGame::StartTheGame() {
  if (!counted) return;
  started = true;
  if (countdownObject)
    countdownObject->SetActive(false);
  else if (show_count)
    show_count->GetObject().SetActive(false);
}

void StartGame::LoadHome() {
  engine::Engine& engine = GetEngine();
  auto goHome = [&engine] {
    // The time scale is set on the engine, so it is restored before home opens.
    engine.SetTimeScale(1);
    engine.LoadScene("home");
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, goHome);
  else
    goHome();
}

}  // namespace snake_blocks
