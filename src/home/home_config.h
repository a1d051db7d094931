#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/support/math.h"

namespace home {

class HomeManager;

// Which stored best score a game's card counts up to, if any.
enum class BestScore { None, Bestscore, Ballshighscore };

// A game on the home screen: its card and how it starts. The application hands these in, since the home
// screen may not know the games.
struct HomeGame {
  std::string name{};      // the card's control name, such as "ClassicSnake"
  std::string caption{};   // "Classic snake"
  std::string subtitle{};  // the line beneath, when it shows no best score
  std::string art{};       // the card's picture
  engine::Color accent = engine::Color::White();
  std::function<void(HomeManager&)> play{};  // starts the game
  BestScore best = BestScore::None;
};

// A control along the bottom of the home screen: missions, quests, shop and the like.
struct HomeAction {
  std::string name{};     // its control name, such as "Shop"
  std::string caption{};  // under its icon
  std::string icon{};
  std::function<void(HomeManager&)> open{};
};

struct HomeConfig {
  std::vector<HomeGame> games{};
  std::vector<HomeAction> actions{};
  std::string version{};                    // the application's version text
  std::function<void()> resetQuestTimer{};  // zeroes the block snake's quest timer, at a quest rank-up
};

}  // namespace home
