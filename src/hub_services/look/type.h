#pragma once

// Type sizes of every screen, in interface units of the 720 x 1280 reference screen.
namespace hub_services::look::type {

inline constexpr float kDisplay = 112;  // the score on a result panel
inline constexpr float kTitle = 64;     // a screen's title
inline constexpr float kScore = 56;     // a score during play
inline constexpr float kHeading = 44;   // a dialog's title
inline constexpr float kButton = 34;    // a button's caption
inline constexpr float kBody = 30;      // counters and body text
inline constexpr float kCaption = 24;   // a card's subtitle, small labels
inline constexpr float kSmall = 20;     // over-lines such as "SCORE"
// The least a control measures each way, padding included.
inline constexpr float kMinControl = 88;

}  // namespace hub_services::look::type
