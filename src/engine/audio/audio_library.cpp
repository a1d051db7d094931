/*
 * Loads sound files on demand and keeps one clip per path, so repeated requests return the same
 * pointer. Get reports a missing file, while preloading passes over it silently.
 */
#include "engine/audio/audio_library.h"

#include "engine/audio/ogg_length.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {

const AudioClip* AudioLibrary::Load(const std::string& path, bool reportMissing) {
  // "sound/hub/coin" and "sound/hub/coin.ogg" lead to the same clip.
  std::string key = path.ends_with(".ogg") ? path : path + ".ogg";
  if (auto found = m_clips.find(key); found != m_clips.end()) return found->second.get();
  if (!m_engine.GetResources().Exists(key)) {
    if (reportMissing) m_engine.ReportError("missing sound: " + key);
    // A miss is not stored, so a later request looks for the file again.
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->path = key;
  size_t slash = key.rfind('/');
  clip->name = key.substr(slash == std::string::npos ? 0 : slash + 1, std::string::npos);
  // Cuts ".ogg", which the key is sure to end with.
  clip->name.resize(clip->name.size() - 4);
  clip->streamed = key.starts_with("music/");
  // Without a host the clip is still made, with effect left at 0.
  if (!clip->streamed && m_engine.GetServices().host)
    clip->effect = m_engine.Audio().LoadEffect(m_engine.GetResources().FullPath(key));
  if (!clip->streamed) clip->seconds = OggVorbisSeconds(m_engine.GetResources().ReadText(key).value_or(""));
  const AudioClip* ref = clip.get();
  m_clips.emplace(key, std::move(clip));
  return ref;
}

const AudioClip* AudioLibrary::Get(std::string_view path) {
  return Load(std::string(path), true);
}

void AudioLibrary::OnPreload(Engine&, const std::string& path) {
  if (path.starts_with("sound/") && path.ends_with(".ogg")) Load(path, false);
}

}  // namespace engine
