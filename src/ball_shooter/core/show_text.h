#pragma once
#include <functional>
#include <string>

namespace ball_shooter {

// Puts a text on a label of the interface; the screen's builder binds it, so the rules hold no layout.
using ShowText = std::function<void(const std::string&)>;

}  // namespace ball_shooter
