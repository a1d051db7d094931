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
  if (m_jobs.size() < kMaxUnderway) Launch({&sprite, width, height});
}

void BackgroundRasters::Prepare(const Sprite& sprite, int width, int height) {
  Launch({&sprite, width, height});
}

void BackgroundRasters::Launch(const Key& key) {
  if (m_jobs.count(key)) return;
  auto [sprite, width, height] = key;
  // The job holds its own copy of the document, so nothing it reads can go while it runs.
  m_jobs.emplace(key, std::async(std::launch::async, [document = sprite->document, width, height] {
                   return platform::RasteriseSvg(document, width, height);
                 }));
}

platform::Image BackgroundRasters::Take(const Key& key) {
  auto job = m_jobs.find(key);
  if (job == m_jobs.end()) return {};
  platform::Image image = job->second.get();
  m_jobs.erase(job);
  return image;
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
