#include "engine/render/background_rasters.h"

#include <chrono>

#include "platform/text.h"

namespace engine {
namespace {

// Two at a time: a zoom that comes to rest settles its pictures one or two at a time, and more threads
// would only take time from the frame.
constexpr size_t kMaxUnderway = 2;

}  // namespace

void BackgroundRasters::Start(const Sprite& sprite, int width, int height) {
  Key key{&sprite, width, height};
  if (m_jobs.size() >= kMaxUnderway || m_jobs.count(key)) return;
  // The job holds its own copy of the document, so nothing it reads can go while it runs.
  m_jobs.emplace(key, std::async(std::launch::async, [document = sprite.document, width, height] {
                   return platform::RasteriseSvg(document, width, height);
                 }));
}

std::vector<std::pair<BackgroundRasters::Key, platform::Image>> BackgroundRasters::TakeFinished() {
  std::vector<std::pair<Key, platform::Image>> finished;
  for (auto at = m_jobs.begin(); at != m_jobs.end();) {
    if (at->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.emplace_back(at->first, at->second.get());
      at = m_jobs.erase(at);
    } else {
      ++at;
    }
  }
  return finished;
}

void BackgroundRasters::Clear() {
  m_jobs.clear();  // each future waits for its thread as it goes
}

}  // namespace engine
