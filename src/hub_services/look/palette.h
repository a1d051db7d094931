#pragma once
#include "engine/support/math.h"

// The palette of every screen, by name (the same values as assets/art/palette.json).
namespace hub_services::look::palette {

using engine::Color;
inline constexpr Color night = Color::Hex(0x12102A);   // the ground
inline constexpr Color dusk = Color::Hex(0x231E52);    // counters, deep panels
inline constexpr Color panel = Color::Hex(0x2C2768);   // dialogs and cards
inline constexpr Color raised = Color::Hex(0x3B3585);  // secondary buttons, tracks
inline constexpr Color muted = Color::Hex(0xBDB8EC);   // small captions, unusable faces
inline constexpr Color coin = Color::Hex(0xFFC93C);
inline constexpr Color diamond = Color::Hex(0x5CE1FF);
inline constexpr Color go = Color::Hex(0x35D99A);  // the main action
inline constexpr Color alert = Color::Hex(0xFF5C7A);
inline constexpr Color ricochet = Color::Hex(0x9478FF);  // also the rank's colour
inline constexpr Color snake = Color::Hex(0xFFB02E);
inline constexpr Color shooter = Color::Hex(0xFF7189);
inline constexpr Color drop = Color::Hex(0x2ED3E8);
inline constexpr Color classic = Color::Hex(0x7BDC5A);
inline constexpr Color race = Color::Hex(0x5C9BFF);
inline constexpr Color ink = Color::Hex(0x17133A);  // text on bright grounds
inline constexpr Color white = Color::White();
// What a dialog lays over the screen beneath it.
inline constexpr Color dim = Color::Hex(0x0A0820, 0.72f);

// Text that reads on a ground: ink on bright ones, white on dark ones.
Color TextOn(Color ground);

}  // namespace hub_services::look::palette
