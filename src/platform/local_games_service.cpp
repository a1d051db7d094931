// The games service's stand-in: a local player with plain achievements and leaderboards screens.
#include <fmt/format.h>

#include <map>

#include "platform/backend/overlay_card.h"
#include "platform/stand_ins.h"

namespace platform {
namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kMuted{0xBD, 0xB8, 0xEC, 255};

// Progress and scores live in two maps for as long as the object does. Neither reporting nor the
// screens depend on being signed in, and SignOut leaves both maps as they are.
class LocalGamesService final : public GamesService {
 public:
  bool IsSignedIn() const override { return m_signedIn; }
  // The callback runs before SignIn returns, with the signed-in state already set; an empty one is
  // allowed.
  void SignIn(std::function<void(bool)> done) override {
    m_signedIn = true;
    if (done) done(true);
  }
  void SignOut() override { m_signedIn = false; }
  std::string UserName() const override { return m_signedIn ? "Local player" : ""; }
  void ReportProgress(const std::string& achievement, double percent) override {
    // Only a higher value replaces the stored one: 40 then 25 stays 40. Indexing creates a missing
    // entry at zero, so a first report of 0 still appears on the screen.
    double& best = m_progress[achievement];
    if (percent > best) best = percent;
  }
  void ReportScore(const std::string& board, long score) override {
    long& best = m_scores[board];
    if (score > best) best = score;
  }
  void ShowAchievements() override { m_screen = Screen::Achievements; }
  void ShowLeaderboards() override { m_screen = Screen::Leaderboards; }
  bool IsShowing() const override { return m_screen != Screen::None; }
  // A press anywhere closes the screen, not just one on the button.
  void Update(bool pressed, bool back) override {
    if (IsShowing() && (pressed || back)) m_screen = Screen::None;
  }
  void DrawOverlay(Renderer& renderer) override {
    if (!IsShowing()) return;
    bool achievements = m_screen == Screen::Achievements;
    std::vector<OverlayCard::Line> lines{{achievements ? "Achievements" : "Leaderboards", 0.07f, kWhite},
                                         {"Kept on this device only", 0.035f, kMuted}};
    // Counts every entry, though only the first five by name become lines: seven entries leave it
    // at 7 with five shown. Zero means the map was empty.
    size_t shown = 0;
    if (achievements) {
      for (auto& [name, percent] : m_progress)
        if (shown++ < 5) lines.push_back({fmt::format("{}: {:.0f}%", name, percent), 0.04f, kWhite});
    } else {
      for (auto& [name, score] : m_scores)
        if (shown++ < 5) lines.push_back({fmt::format("{}: {}", name, score), 0.04f, kWhite});
    }
    if (shown == 0) lines.push_back({"Nothing yet", 0.04f, kWhite});
    m_card.Draw(renderer, lines, "Close");
  }

 private:
  enum class Screen { None, Achievements, Leaderboards };
  bool m_signedIn = false;
  Screen m_screen = Screen::None;
  std::map<std::string, double> m_progress;
  std::map<std::string, long> m_scores;
  OverlayCard m_card;
};

}  // namespace

std::unique_ptr<GamesService> MakeLocalGamesService() {
  return std::make_unique<LocalGamesService>();
}

}  // namespace platform
