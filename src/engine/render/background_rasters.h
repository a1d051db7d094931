#pragma once
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/geometry.h"

namespace engine {

// Pictures rasterised on threads of their own, for sizes that a frame can stand in for with a picture already
// held while it waits: a picture larger than the screen takes a tenth of a second, which no frame can spare.
class BackgroundRasters {
 public:
  using Key = std::tuple<const Sprite*, int, int>;
  BackgroundRasters() = default;
  BackgroundRasters(const BackgroundRasters&) = delete;
  BackgroundRasters& operator=(const BackgroundRasters&) = delete;
  ~BackgroundRasters() { Clear(); }
  // Starts rasterising the sprite at a size, unless that is under way already or enough others are.
  void Start(const Sprite& sprite, int width, int height);
  // Starts rasterising a picture a coming frame is known to want, however many others are under way.
  void Prepare(const Sprite& sprite, int width, int height);
  bool Underway(const Key& key) const { return m_jobs.count(key) != 0; }
  // The pictures finished since the last call, by sprite and size; an empty one could not be made.
  std::vector<std::pair<Key, platform::Image>> TakeFinished();
  // Waits for a picture under way and takes it; empty when none was, or when it could not be made.
  platform::Image Take(const Key& key);
  // Waits for the pictures under way and drops them.
  void Clear();

 private:
  void Launch(const Key& key);
  std::map<Key, std::future<platform::Image>> m_jobs;
};

}  // namespace engine
