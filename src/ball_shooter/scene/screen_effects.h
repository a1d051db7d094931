#pragma once
#include <vector>

namespace engine {
class Object;
class Button;
}  // namespace engine

namespace ball_shooter {

// The result screen's parts that animate in.
struct ResultParts {
  engine::Object& score;
  engine::Object& coins;
  engine::Object& rank;
  std::vector<engine::Button*> buttons;
};

// Slides the head-up display's corners in and grows its score once play starts.
void DressHud(const std::vector<engine::Object*>& leftButtons, engine::Object& scores, engine::Object& coins);
// Makes the continue offer's countdown beat.
void DressOffer(engine::Object& offer);
// Grows the final score, slides the coins and the rank in from either side and pops the buttons.
void DressResult(engine::Object& root, const ResultParts& parts);

}  // namespace ball_shooter
