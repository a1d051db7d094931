/*
 * Defines the signals that parts of the game broadcast to each other, and a table that pairs each
 * signal with its text name. The enum and the table are kept in step by hand, so a change to one
 * needs the same change in the other.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/tables/enum_parse.h"

namespace Ricochet {

// The Ricochet bus messages; each carries no data.
enum class Message : std::int32_t {
  // Values count up from 0 in the order listed, so UpdateAssets is 3 and BallRecoveryCompleted is
  // 22. Inserting a message in the middle shifts the number of each one after it.
  GameStart,
  OptionChanged,
  LanguageChanged,
  UpdateAssets,
  UpdateAchievements,
  UpdateDailyRewards,
  Pause,
  Resume,
  PrepareToPlay,
  StartPlay,
  StartPhase,
  LaunchCompleted,
  ScrollDown,
  EndPhase,
  ResultSuccess,
  ResultFailed,
  ReplayLevel,
  NextLevel,
  StartAiming,
  UpdateLauncher,
  LaunchTheBall,
  SpeedUp,
  BallRecoveryCompleted,
};

// Whether a message that nobody listens to is an error.
enum class MessengerMode : std::int32_t { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

}  // namespace Ricochet

// Stands outside namespace Ricochet because a template must be specialized in a namespace that
// encloses its own.
template <>
struct QIB::Table::EnumNames<Ricochet::Message> {
  using M = Ricochet::Message;
  static constexpr std::string_view typeName = "Ricochet.Message";
  // The array takes its length from the pairs, so it still compiles when an enumerator has no pair
  // here.
  static constexpr std::array values{
      std::pair{"GameStart", M::GameStart},
      std::pair{"OptionChanged", M::OptionChanged},
      std::pair{"LanguageChanged", M::LanguageChanged},
      std::pair{"UpdateAssets", M::UpdateAssets},
      std::pair{"UpdateAchievements", M::UpdateAchievements},
      std::pair{"UpdateDailyRewards", M::UpdateDailyRewards},
      std::pair{"Pause", M::Pause},
      std::pair{"Resume", M::Resume},
      std::pair{"PrepareToPlay", M::PrepareToPlay},
      std::pair{"StartPlay", M::StartPlay},
      std::pair{"StartPhase", M::StartPhase},
      std::pair{"LaunchCompleted", M::LaunchCompleted},
      std::pair{"ScrollDown", M::ScrollDown},
      std::pair{"EndPhase", M::EndPhase},
      std::pair{"ResultSuccess", M::ResultSuccess},
      std::pair{"ResultFailed", M::ResultFailed},
      std::pair{"ReplayLevel", M::ReplayLevel},
      std::pair{"NextLevel", M::NextLevel},
      std::pair{"StartAiming", M::StartAiming},
      std::pair{"UpdateLauncher", M::UpdateLauncher},
      std::pair{"LaunchTheBall", M::LaunchTheBall},
      std::pair{"SpeedUp", M::SpeedUp},
      std::pair{"BallRecoveryCompleted", M::BallRecoveryCompleted},
  };
};
