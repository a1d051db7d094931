#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "framework/core/scene.h"
#include "ricochet/data/player.h"
#include "ricochet/screens/common_intergration.h"

namespace platform {
class GamesService;
}

namespace Ricochet {

class BrickPlayBoard;
class SubsceneManager;

// The Ricochet main scene's controller: brings the data and the sub-scenes up in a fixed order and starts the
// intro; it is the sub-scenes' link to the games service and keeps the once-a-visit continue flag.
class MainScene : public QIB::Scene, public ICommonIntergration {
 public:
  // The live main scene, or null.
  static MainScene* Instance() { return s_instance.Get(); }
  // 1 while the visit's continue is still available; the continue offer sets it to 0.
  static inline std::int32_t cont = 1;

  engine::Ref<BrickPlayBoard> m_playBoard;
  engine::Ref<SubsceneManager> m_subsceneManager;
  // The games service: whether the local user is signed in, and a request to sign in that calls back once.
  std::function<bool()> m_isSignedIn;
  std::function<void(std::function<void(bool)>)> m_authenticate;

  bool SignIn(std::function<void(bool)> resultCallback) override;
  void SignOut() override;
  // The game's own music and sound options take effect at once: the sound service hears them, over the
  // shared switches, while the main scene lasts.
  void OnUpdateOption();
  // The lobby's share; the platform has no share sheet, so it goes no further than the icon, copied into
  // the player's cache folder when it is not there yet.
  static constexpr const char* kShareIcon = "share_icon.png";
  void ShareApplication(const std::string& subject, const std::string& text);
  void ShareImplement(const std::string& subject, const std::string& text);
  // A platform achievement that moved on: told to the games service while signed in, and a completed one
  // marked rewarded, as the service pays nothing of the game's own.
  void OnIncrementPlatformAchievement(Player::Achievement& achievement, std::int32_t point);
  // The games service's own screens; a player who is not signed in is asked to sign in first.
  void OpenAchievements();
  void OpenLeaderboards();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool SignedIn() const { return m_isSignedIn && m_isSignedIn(); }
  std::string ShareIconPath() const;
  void CopyShareIcon(const std::string& cached);
  void OpenServiceScreen(std::function<void(platform::GamesService&)> show);
  static inline engine::Ref<MainScene> s_instance;
};

}  // namespace Ricochet
