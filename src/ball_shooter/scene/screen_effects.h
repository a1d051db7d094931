#pragma once
#include <vector>

namespace engine {
class Object;
class Button;
}  // namespace engine

namespace ball_shooter {

// The result screen's parts that animate in.
struct ResultParts {
  engine::Object& title;
  engine::Object& score;
  engine::Object& coins;
  engine::Object& rank;
  engine::Object& actions;  // the row of buttons
};

// Slides the head-up display's corners in and grows its score once play starts.
void DressHud(const std::vector<engine::Object*>& leftButtons, engine::Object& scores, engine::Object& coins);
// Makes the continue offer's countdown beat and tremble, and its seconds blink.
void DressOffer(engine::Object& offer);
// A tumbling flare behind the final score, at y below the top of parent, that fades in under a burst that
// fades out.
void AddScoreFlare(engine::Object& parent, float y);
// Drops the title in, grows the final score, slides the coins and the rank in from either side and flings
// the buttons up.
void DressResult(engine::Object& root, const ResultParts& parts);

}  // namespace ball_shooter
