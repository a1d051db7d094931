// The advertising stand-in: every kind of ad as a plainly labelled placeholder, offline.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/backend/overlay_card.h"
#include "platform/log.h"
#include "platform/stand_ins.h"

namespace platform {
namespace {

constexpr double kRewardSeconds = 3;
constexpr double kAbandonSeconds = 0.5;
constexpr double kWatchSeconds = 1;
constexpr double kSlack = 1e-6;  // frame times summed in floating point fall a hair short
const Rgba kWhite{255, 255, 255, 255};
const Rgba kMuted{0xBD, 0xB8, 0xEC, 255};

class StandInAds final : public Ads {
 public:
  void SetUnits(std::map<AdKind, std::string> units) override { m_units = std::move(units); }
  void SetEvents(AdEvents events) override { m_events = std::move(events); }
  void SetBannerSize(SizeI size) override {
    if (size.w > 0 && size.h > 0) m_bannerShape = static_cast<float>(size.h) / static_cast<float>(size.w);
  }
  void SetPolicy(AdPolicy policy) override {
    m_policy = policy;
    if (policy == AdPolicy::None) m_loaded.clear();
    // A driven run means every kind from now on, including those whose loads were asked for and came to nothing.
    if (policy == AdPolicy::Finish || policy == AdPolicy::Abandon)
      m_loaded = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen};
  }
  void Load(AdKind kind) override {
    // A kind with no unit never loads, quietly; a driven run asks for every kind to load all the same.
    bool driven = m_policy == AdPolicy::Finish || m_policy == AdPolicy::Abandon;
    auto unit = m_units.find(kind);
    if (!driven && (unit == m_units.end() || unit->second.empty())) return;
    if (m_policy == AdPolicy::None) {
      if (m_events.loadFailed) m_events.loadFailed(kind, "the stand-in serves no ads now");
      return;
    }
    m_loaded.insert(kind);
  }
  bool IsLoaded(AdKind kind) const override { return m_loaded.count(kind) > 0; }
  bool Show(AdKind kind, std::function<void(AdOutcome)> done) override {
    if (kind == AdKind::Banner || !IsLoaded(kind) || m_showing) return false;
    m_loaded.erase(kind);
    m_showing = true;
    m_kind = kind;
    m_elapsed = 0;
    m_done = std::move(done);
    LogInfo("showing a stand-in ad");
    // Seen, but it earns nothing: no network, no payment.
    if (m_events.impression) m_events.impression(kind);
    return true;
  }
  void ShowBanner(bool atTop) override {
    m_bannerTop = atTop;
    m_banner = true;
  }
  void HideBanner() override { m_banner = false; }
  RectF BannerArea(SizeI output) const override {
    if (!m_banner || !IsLoaded(AdKind::Banner)) return {};
    float w = static_cast<float>(output.w), h = static_cast<float>(output.h);
    float strip = std::min(w, h * 9 / 16) * m_bannerShape;
    return {0, m_bannerTop ? 0 : h - strip, w, strip};
  }
  bool IsShowingFullScreen() const override { return m_showing; }

  void Update(double seconds, bool pressed, Vec2 pixel) override {
    if (!m_showing) return;
    m_elapsed += seconds;
    bool rewarded = m_kind == AdKind::Rewarded;
    switch (m_policy) {
      case AdPolicy::Finish:
        if (m_elapsed + kSlack >= (rewarded ? kRewardSeconds : kWatchSeconds))
          End(rewarded ? AdOutcome::Rewarded : AdOutcome::Closed);
        return;
      case AdPolicy::Abandon:
        if (m_elapsed + kSlack >= kAbandonSeconds) End(AdOutcome::Closed);
        return;
      default:
        if (pressed && Inside(m_button, pixel))
          End(rewarded && m_elapsed + kSlack >= kRewardSeconds ? AdOutcome::Rewarded : AdOutcome::Closed);
    }
  }

  void DrawOverlay(Renderer& renderer) override {
    if (m_banner && IsLoaded(AdKind::Banner) && !m_showing) DrawBanner(renderer);
    if (!m_showing) return;
    bool rewarded = m_kind == AdKind::Rewarded;
    int left = static_cast<int>(std::ceil(kRewardSeconds - m_elapsed - kSlack));
    std::vector<OverlayCard::Line> lines{{"Advertisement", 0.075f, kWhite},
                                         {"A stand-in: no ad network is used.", 0.04f, kMuted}};
    if (rewarded)
      lines.push_back({left > 0 ? "Your reward in " + std::to_string(left) + " s" : "Reward earned", 0.05f, kWhite});
    std::string button = rewarded ? (left > 0 ? "Skip" : "Collect") : "Close";
    m_button = m_card.Draw(renderer, lines, button);
  }

 private:
  // A strip of the standard banner's proportions across the window's top or bottom edge.
  void DrawBanner(Renderer& renderer) {
    RectF strip = BannerArea(renderer.OutputSize());
    renderer.FillRect(strip, {0x23, 0x1E, 0x52, 255});
    renderer.FillRect({0, m_bannerTop ? strip.y + strip.h - 2 : strip.y, strip.w, 2}, {0x3B, 0x35, 0x85, 255});
    m_card.Label(renderer, "Advertisement banner (stand-in)", strip, 0.3f, kMuted);
  }
  void End(AdOutcome outcome) {
    m_showing = false;
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) done(outcome);
  }

  std::map<AdKind, std::string> m_units;
  std::set<AdKind> m_loaded;
  AdPolicy m_policy = AdPolicy::Normal;
  bool m_showing = false;
  AdKind m_kind = AdKind::Interstitial;
  double m_elapsed = 0;
  std::function<void(AdOutcome)> m_done;
  bool m_banner = false;  // asked for; shows while one is loaded
  bool m_bannerTop = false;
  // The banner's height over its width, as a phone's banner of its size is across the screen.
  float m_bannerShape = static_cast<float>(kStandardBanner.h) / static_cast<float>(kStandardBanner.w);
  AdEvents m_events;
  RectF m_button;
  OverlayCard m_card;
};

}  // namespace

std::unique_ptr<Ads> MakeStandInAds() {
  return std::make_unique<StandInAds>();
}

}  // namespace platform
