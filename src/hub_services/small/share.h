#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace hub_services {

// Sharing on the desktop: the text goes to the clipboard and a notice says so for a moment, since there is no
// share sheet to hand it to.
void ShareText(engine::Engine& engine, const std::string& text);

// The application's store page, from the settings; empty when none is set.
std::string StorePage(engine::Engine& engine);

// The application's product name, from the settings; "Pentacade" when none is set.
std::string ProductName(const engine::Engine& engine);

// Opens the store page in the browser; with no address set, a notice says so instead.
void OpenStorePage(engine::Engine& engine);

// The share action of the home screen: a line of text inviting a friend to the store page.
class ShareIntent {
 public:
  // "Download " + the product name + " Awesome game from " + the store page.
  static std::string AppText(engine::Engine& engine);
  static void shareApp(engine::Engine& engine);
  // The player's score, then the same invitation.
  static void ShareScore(engine::Engine& engine, const std::string& score);
};

}  // namespace hub_services
