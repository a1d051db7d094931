#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace snake_blocks {

// The wait of a dead row-climb snake: a filling ring, then four segments again and the row it died in
// cleared away.
class Slither_Spawner : public engine::Component {
 public:
  bool isStarted = false;
  float time_spaned = 0;  // seconds waited
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Object> object_to_destroy;  // the row it died in
  float RespawnTime = 3;                          // seconds
  void start_spawning();
  void OnUpdate() override;
};

}  // namespace snake_blocks
