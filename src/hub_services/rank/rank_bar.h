#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
class Text;
struct Template;
}  // namespace engine

namespace hub_services {

// The rank bar of a result screen: it adds the game's experience to the shared rank progress once, then
// fills, and for every rank crossed raises the rank, makes a rank-up dialog and fills again, from empty or
// from where the screen says, until what is left fits the bar. Each screen gives its own values.
class RankBar : public engine::Component {
 public:
  engine::Ref<engine::Slider> _rankslider;
  engine::Ref<engine::Text> rankNumber;             // shows the rank
  const engine::Template* LevelUpPrefeb = nullptr;  // the rank-up dialog
  engine::Ref<engine::Object> canvasObj;            // where the rank-up dialog is made
  float duration = 0.3f;                            // seconds one fill takes
  float startValue = 0;                             // where the first fill starts; the others start empty
  std::function<float()> startFrom;                 // when set, every fill starts where it answers then
  float firstDelay = 0;                             // seconds between the award and the first fill's wait
  int maxvalue = 100;                               // the bar's maximum now

  // Adds experience (a decimal; fractions are kept) to the shared progress, shows the rank and the bar's
  // maximum, and after firstDelay starts the fills towards the new progress.
  void Award(float experience);
  // Runs the fills towards target: the rank-ups, and the rest.
  void SlideTo(float target);
  bool Sliding() const { return m_sliding; }

 private:
  engine::Routine Slide(float target);
  engine::Routine DelayedSlide();
  float FillStart(bool first) const;
  void ShowMaximum();
  void ShowRank(int rank);
  void SetBar(float value);
  void MakeRankUpDialog();
  bool m_sliding = false;
};

}  // namespace hub_services
