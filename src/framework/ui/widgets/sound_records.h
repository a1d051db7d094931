#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace QIB::Sound {

// A sound of a board entity, by sound name; only the clip is played, through the shared sound service.
struct Sfx {
  enum class PlayMode : std::int32_t { None = 0, Ignore = 1, Replay = 2 };
  float m_volume = 1;
  PlayMode m_playMode = PlayMode::None;
  float m_overrapTime = 0.1f;  // seconds
  std::string m_audipClip;
  std::vector<std::string> m_randomAudipClip;
};

// A named interface sound.
struct UISfx {
  std::string m_name;
  std::string m_clip;
};

}  // namespace QIB::Sound
