#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace home {

// The rank panel of the home screen's badge: the rank, the quest bar towards the next one, and how to fill it.
class RankPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> rank;
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Text> progress;
  // Shows the stored rank and bar.
  void Refresh();
  void Close();
  // What the panel says of the way to the next rank, for the stored progress and rank.
  static std::string ProgressText(float ranking, int rank);
  void OnEnable() override { Refresh(); }
};

// The panel under canvas, hidden, named "RankPanel".
engine::Object& BuildRankPanel(engine::Object& canvas);

}  // namespace home
