#pragma once
#include <functional>
#include <string>

namespace ball_shooter {

// Puts a text on a label of the interface; the screen's builder binds it, so the rules hold no layout.
using ShowText = std::function<void(const std::string&)>;
// Sets a bar's value or its maximum.
using SetValue = std::function<void(float)>;

}  // namespace ball_shooter
