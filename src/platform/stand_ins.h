#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {

class Renderer;

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

// How a full-screen ad ended.
enum class AdOutcome { Closed, Rewarded, Failed };

// What the stand-in does when an ad is asked for; the playtest driver switches it.
enum class AdPolicy {
  Normal,   // loads at once; the player closes it, a rewarded one pays after its 3 s
  None,     // nothing ever loads
  Finish,   // every kind loads and is watched to its end by itself
  Abandon,  // every kind loads and is closed early by itself
};

// What an ad network reports beside loads and shows: a load that came to nothing, an ad that was seen, and
// what an ad earned, in millionths of the currency.
struct AdEvents {
  std::function<void(AdKind, const std::string& reason)> loadFailed;
  std::function<void(AdKind)> impression;
  std::function<void(AdKind, const std::string& currency, std::int64_t micros)> paid;
};

// The standard banner, in the network's units.
inline constexpr SizeI kStandardBanner{320, 50};

// The advertising service's stand-in: a labelled placeholder card. A kind with no unit never loads.
class Ads {
 public:
  virtual ~Ads() = default;
  // Whom to tell of the events above; the last one set is told.
  virtual void SetEvents(AdEvents /*events*/) {}
  // The banner's size for the banners shown from now on.
  virtual void SetBannerSize(SizeI /*size*/) {}
  virtual void SetUnits(std::map<AdKind, std::string> units) = 0;
  virtual void SetPolicy(AdPolicy policy) = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  // Shows a loaded full-screen ad; done runs once when it ends. False (and no call) if none is loaded.
  virtual bool Show(AdKind kind, std::function<void(AdOutcome)> done) = 0;
  virtual void ShowBanner(bool atTop) = 0;
  virtual void HideBanner() = 0;
  // The strip of a window of this size that the banner covers while one is shown and loaded, in output
  // pixels; empty otherwise. It is kept while a full-screen ad is up, so the game's layout stays put.
  virtual RectF BannerArea(SizeI /*output*/) const { return {}; }
  // A full-screen ad takes all input and is an application pause while it shows.
  virtual bool IsShowingFullScreen() const = 0;
  // Moves the card on by real seconds; a press inside the window at pixel point (x, y) when pressed.
  virtual void Update(double seconds, bool pressed, Vec2 pixel) = 0;
  virtual void DrawOverlay(Renderer& renderer) = 0;
};
std::unique_ptr<Ads> MakeStandInAds();

// A local user with plain achievements and leaderboards screens.
class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool)> done) = 0;
  virtual void SignOut() = 0;
  virtual std::string UserName() const = 0;
  virtual void ReportProgress(const std::string& achievement, double percent) = 0;
  virtual void ReportScore(const std::string& board, long score) = 0;
  // Opens the plain screen; it closes on a press or the back key.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
  virtual bool IsShowing() const = 0;
  virtual void Update(bool pressed, bool back) = 0;
  virtual void DrawOverlay(Renderer& renderer) = 0;
};
std::unique_ptr<GamesService> MakeLocalGamesService();

}  // namespace platform
