#pragma once
#include <cstdint>

#include "engine/scene/ref.h"
#include "framework/core/log.h"
#include "framework/core/scene.h"

namespace engine {
class Slider;
class Text;
struct AudioClip;
}  // namespace engine

namespace Ricochet {

// The way into the game: its play button readies the data tables and loads the main scene while a bar and a
// percentage follow the load. It fixes the frame rate for the whole game, and has a way back to the hub.
class IntroScene : public QIB::Scene {
 public:
  QIB::Log::Level m_logLevel = QIB::Log::Level::Trace;
  engine::Ref<engine::Slider> m_loadingSlider;
  engine::Ref<engine::Text> m_loadingText;
  engine::Ref<engine::Object> m_fadeImage;  // a full-screen fade, hidden
  const engine::AudioClip* m_audioSource = nullptr;
  std::int32_t sceneVal = 0;  // the build index to load

  // Starts loading the scene of that build index; a press while loading is ignored.
  void playBtnclicked(std::int32_t val);
  // Back to the hub's home screen, unless the game is already loading.
  void OnHome();
  bool IsLoading() const { return m_loading; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadingMainScene();
  bool m_loading = false;
  engine::RoutineId m_routine = 0;
};

}  // namespace Ricochet
