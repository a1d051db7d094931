#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "hub_services/meta/quest_book.h"

namespace hub_services {

// What a snake-versus-blocks run does for the daily missions and the quests. The game tells it what happens;
// it raises the record's counters, and marks a mission or quest whose target is reached as completed
// (claim state 1), so the home screen's panels find it ready to claim. It lives in the game's scene, since
// the home screen's data object is gone during a run.
class RunProgress : public engine::Component {
 public:
  // The live one, or null.
  static RunProgress* _instance();

  // The game's banners, shown once for each mission or quest completed.
  std::function<void()> onMissionComplete;
  std::function<void()> onQuestComplete;

  // A run begins (the tap to play; a continue is the same run).
  void RunStarted();
  // Each frame in play: the run's score and the snake's length so far, and the frame's seconds of play.
  void Observe(std::int64_t score, int length, float seconds);
  // A block breaks; life is the value it appeared with.
  void BlockBroken(std::int64_t life);
  void DiamondCollected();
  // A power starts, picked up or from a held one: 0 magnet, 1 bomb, 2 double speed, 3 double score.
  void PowerCollected(int kind);
  // The run's result is shown: the play counts, and the one-run quests are judged. Once a run.
  void RunEnded();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Ref<RunProgress>& Slot();
  void LoadTargets();
  void Judge(bool atEnd);
  bool JudgeMissions();
  bool JudgeQuests(bool atEnd);
  void Save();

  std::array<int, kQuestEntries> m_targets{};
  std::int64_t m_best = 0;  // the run's highest score so far
  std::int64_t m_lastScore = 0;
  int m_longest = 0;
  float m_seconds = 0;  // play time not yet counted in whole seconds
  bool m_running = false;
};

}  // namespace hub_services
