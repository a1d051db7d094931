/*
 * Adds a game's experience to the player record and plays it out on the bar. Award stores the new
 * progress at once, but the rank stays as it was until Slide, started through DelayedSlide, fills
 * the bar and finds the target beyond its maximum. Slide then takes that maximum off, raises the
 * rank in the record, makes the dialog and goes round again with the rest.
 */
#include "hub_services/rank/rank_bar.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/rank_rule.h"
#include "platform/log.h"

namespace hub_services {

void RankBar::Award(float experience) {
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  record.SetRanking(record.Ranking() + experience);
  platform::LogDebug(engine::Format("ranking value is:{0}", record.Ranking()));
  ShowMaximum();
  platform::LogDebug(engine::Format("max value slider is:{0}", maxvalue));
  ShowRank(record.Rank());
  StartRoutine(DelayedSlide());
}

void RankBar::SlideTo(float target) {
  StartRoutine(Slide(target));
}

engine::Routine RankBar::DelayedSlide() {
  if (firstDelay > 0) co_await engine::Seconds(firstDelay);
  co_await Slide(PlayerDataManager::inter(GetEngine()).Ranking());
}

void RankBar::ShowMaximum() {
  maxvalue = RankBarMaximum(PlayerDataManager::inter(GetEngine()).Rank());
  if (_rankslider) _rankslider->SetRange(0, static_cast<float>(maxvalue));
}

void RankBar::ShowRank(int rank) {
  if (rankNumber) rankNumber->SetText(std::to_string(rank));
}

void RankBar::SetBar(float value) {
  if (_rankslider) _rankslider->SetValueWithoutNotify(value);
}

void RankBar::MakeRankUpDialog() {
  engine::Engine& engine = GetEngine();
  // Removes the dialog of the rank before, so that crossing several ranks in one slide does not
  // stack them.
  if (engine::Object* old = engine.Find("LevelUp(Clone)")) old->Destroy();
  if (!LevelUpPrefeb) return;
  engine::Object* parent = canvasObj.Get();
  if (!parent) parent = engine.FindWithTag("MainCanvas");
  engine.Instantiate(*LevelUpPrefeb, parent);
}

// Read as the fill begins, not when the award was made: a screen may start its bar where a count-up left
// off, and that count-up may still be running at the award.
float RankBar::FillStart(bool first) const {
  if (startFrom) return startFrom();
  return first ? startValue : 0;
}

// At rank 2 the maximum is 200: a target of 450 fills the bar, leaves 250 and raises the rank to
// 3, whose maximum of 300 holds the rest, so the second fill is the last. A rank-up overwrites the
// record's progress with what is left of target, so target should be that progress.
engine::Routine RankBar::Slide(float target) {
  m_sliding = true;
  bool first = true;
  while (true) {
    co_await engine::Seconds(0.5f);
    const float start = FillStart(first);
    first = false;
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and the bar goes straight to
    // target.
    while (elapsed < duration) {
      float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
      SetBar(start + (target - start) * t);
      co_await engine::NextFrame();
      elapsed += GetEngine().GetTime().deltaTime;
    }
    SetBar(target);
    // A bar exactly full is not a rank-up: the next gain crosses it.
    if (!(target > static_cast<float>(maxvalue))) break;
    PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
    target -= static_cast<float>(maxvalue);
    record.SetRanking(target);
    record.SetRank(record.Rank() + 1);
    record.CheckAchievement();
    ShowRank(record.Rank());
    MakeRankUpDialog();
    co_await engine::Seconds(0.5f);
    SetBar(0);
    ShowMaximum();
    // Read anew after the wait, so progress added to the record meanwhile joins the next fill.
    target = record.Ranking();
  }
  m_sliding = false;
}

}  // namespace hub_services
